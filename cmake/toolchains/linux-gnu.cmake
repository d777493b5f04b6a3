# Shared by the cross toolchain files, which set ${processor}: Debian's
# cross compilers for ${triple} (${processor}-linux-gnu unless the file sets
# it), the target's libraries under /usr/${triple}, and ${emulator} to run
# what is built (the tests, and GoogleTest's test discovery): qemu-user for
# ${processor} unless the file sets another.
if(NOT triple)
  set(triple ${processor}-linux-gnu)
endif()
if(NOT emulator)
  set(emulator qemu-${processor} -L /usr/${triple})
endif()
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${processor})
set(CMAKE_C_COMPILER ${triple}-gcc)
set(CMAKE_CXX_COMPILER ${triple}-g++)
set(CMAKE_CROSSCOMPILING_EMULATOR ${emulator})
set(CMAKE_FIND_ROOT_PATH /usr/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
