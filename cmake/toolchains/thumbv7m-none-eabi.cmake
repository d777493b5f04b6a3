# Cortex-M3 (ARMv7-M, no floating-point unit), with Debian's
# gcc-arm-none-eabi and picolibc, run on qemu-system-arm's MPS2 AN385 board
# (4 MiB of SSRAM at 0 for the code, 4 MiB at 0x20000000 for the data).
set(processor armv7-m)
set(triple arm-none-eabi)
set(cpu_flags "-mcpu=cortex-m3 -mthumb -mfloat-abi=soft")
set(picolibc_config picolibcpp)
set(flash 0x00000000)
set(flash_size 0x400000)
set(ram 0x20000000)
set(ram_size 0x400000)
set(stack_size 0x10000)
set(machine qemu-system-arm -M mps2-an385)
include(${CMAKE_CURRENT_LIST_DIR}/picolibc-semihost.cmake)
