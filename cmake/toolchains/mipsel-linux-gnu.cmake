# 32-bit little-endian MIPS Linux (mipsel) with Debian's g++-mipsel-linux-gnu,
# run under qemu-user on a MIPS32 release 2 core (24Kf), the oldest the port
# supports. The processor is named as uname -m names it.
set(processor mips)
set(triple mipsel-linux-gnu)
set(emulator qemu-mipsel -cpu 24Kf -L /usr/${triple})
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu.cmake)
