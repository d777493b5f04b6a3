# aarch64 Linux with Debian's g++-aarch64-linux-gnu, run under qemu-user.
set(processor aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu.cmake)
