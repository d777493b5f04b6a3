# RV32IMAC (no floating-point unit, ilp32), with Debian's
# gcc-riscv64-unknown-elf and picolibc, run on qemu-system-riscv32's virt
# board with no firmware: the image is loaded into its RAM at 0x80000000 and
# started at its entry point, the code in the first 4 MiB, the data in the
# next.
# Debian builds no C++ library for this triple. The code needs only the
# library's headers that stand without it (<cstddef>, <cstdint>, <limits>,
# <type_traits>, <bit>, <utility>, and <cstdio> over picolibc's stdio.h),
# which are the same for every 32-bit target without an FPU: they are taken
# from gcc-arm-none-eabi's libstdc++ for picolibc, and the compiler is the gcc
# driver, which links no C++ library.
set(processor riscv32)
set(triple riscv64-unknown-elf)
set(cpu_flags "-march=rv32imac -mabi=ilp32 -mcmodel=medany")
set(picolibc_config picolibc)
file(GLOB _cxx_headers LIST_DIRECTORIES true /usr/include/newlib/c++/*)
list(GET _cxx_headers -1 _cxx_headers)
set(cxx_flags "-isystem ${_cxx_headers} -isystem ${_cxx_headers}/arm-none-eabi/thumb/v7-m/nofp")
set(CMAKE_CXX_COMPILER ${triple}-gcc)
set(flash 0x80000000)
set(flash_size 0x400000)
set(ram 0x80400000)
set(ram_size 0x400000)
set(stack_size 0x10000)
set(machine qemu-system-riscv32 -M virt -bios none)
include(${CMAKE_CURRENT_LIST_DIR}/picolibc-semihost.cmake)
