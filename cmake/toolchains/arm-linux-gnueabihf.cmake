# 32-bit arm Linux, hard-float (armhf), with Debian's g++-arm-linux-gnueabihf,
# run under qemu-user on a Cortex-R5F: ARMv7 with Thumb-2 and VFPv3-D16 but
# no NEON, which is the port's baseline (ARMv7-A cores without NEON exist;
# qemu's ARMv7-A cores all have it). The C library then picks the routines
# such a core gets, not its NEON ones, and so does strlib. The preset
# armhf-neon runs the same build on a Cortex-A15, which has NEON.
set(processor arm)
set(triple arm-linux-gnueabihf)
set(emulator qemu-arm -cpu cortex-r5f -L /usr/${triple})
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu.cmake)
