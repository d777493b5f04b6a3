# riscv64 Linux with Debian's g++-riscv64-linux-gnu, run under qemu-user on
# its default core, which has no vector extension; the presets riscv64-v128
# and riscv64-v256 run the same build on cores with V (RVV 1.0) at VLEN 128
# and 256.
set(processor riscv64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu.cmake)
