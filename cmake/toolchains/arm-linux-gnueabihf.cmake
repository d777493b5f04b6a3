# 32-bit arm Linux, hard-float (armhf), with Debian's g++-arm-linux-gnueabihf,
# run under qemu-user.
set(processor arm)
set(triple arm-linux-gnueabihf)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu.cmake)
