# 64-bit little-endian MIPS Linux (mips64el, the n64 ABI) with Debian's
# g++-mips64el-linux-gnuabi64, run under qemu-user on a MIPS64 release 2 core,
# the oldest the port supports. The processor is named as uname -m names it.
set(processor mips64)
set(triple mips64el-linux-gnuabi64)
set(emulator qemu-mips64el -cpu MIPS64R2-generic -L /usr/${triple})
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu.cmake)
