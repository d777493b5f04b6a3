# 64-bit little-endian POWER Linux (ppc64el) with Debian's
# g++-powerpc64le-linux-gnu, run under qemu-user on a POWER8, the oldest core
# the port supports. The processor is named as uname -m names it there.
set(processor ppc64le)
set(triple powerpc64le-linux-gnu)
set(emulator qemu-ppc64le -cpu power8 -L /usr/${triple})
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu.cmake)
