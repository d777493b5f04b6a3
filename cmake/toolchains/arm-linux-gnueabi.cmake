# 32-bit arm Linux, soft-float (armel, ARMv5TE and later), with Debian's
# g++-arm-linux-gnueabi, run under qemu-user on an ARM926, an ARMv5TE core,
# the oldest the port supports. The processor is named as uname -m names it.
set(processor armv5tel)
set(triple arm-linux-gnueabi)
set(emulator qemu-arm -cpu arm926 -L /usr/${triple})
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu.cmake)
