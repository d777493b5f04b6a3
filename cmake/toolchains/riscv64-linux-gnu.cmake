# riscv64 Linux with Debian's g++-riscv64-linux-gnu, run under qemu-user.
set(processor riscv64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu.cmake)
