# Cortex-M4F (ARMv7E-M with the single-precision floating-point unit, hard
# float calling convention), with Debian's gcc-arm-none-eabi and picolibc,
# run on qemu-system-arm's MPS2 AN386 board (the AN385's memory map).
set(processor armv7e-m)
set(triple arm-none-eabi)
set(cpu_flags "-mcpu=cortex-m4 -mthumb -mfloat-abi=hard -mfpu=fpv4-sp-d16")
set(picolibc_config picolibcpp)
set(flash 0x00000000)
set(flash_size 0x400000)
set(ram 0x20000000)
set(ram_size 0x400000)
set(stack_size 0x10000)
set(machine qemu-system-arm -M mps2-an386)
include(${CMAKE_CURRENT_LIST_DIR}/picolibc-semihost.cmake)
