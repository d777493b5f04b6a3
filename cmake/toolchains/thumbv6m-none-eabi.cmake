# Cortex-M0 (ARMv6-M, no floating-point unit), with Debian's
# gcc-arm-none-eabi and picolibc, run on qemu-system-arm's micro:bit board
# (nRF51: 256 KiB of flash at 0, 16 KiB of RAM at 0x20000000).
set(processor armv6-m)
set(triple arm-none-eabi)
set(cpu_flags "-mcpu=cortex-m0 -mthumb -mfloat-abi=soft")
set(picolibc_config picolibcpp)
set(flash 0x00000000)
set(flash_size 0x40000)
set(ram 0x20000000)
set(ram_size 0x4000)
set(stack_size 0x1000)
set(machine qemu-system-arm -M microbit)
include(${CMAKE_CURRENT_LIST_DIR}/picolibc-semihost.cmake)
