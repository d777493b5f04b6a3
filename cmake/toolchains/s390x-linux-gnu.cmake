# s390x (big-endian) Linux with Debian's g++-s390x-linux-gnu, run under qemu-user.
set(processor s390x)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu.cmake)
