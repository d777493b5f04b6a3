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
# WRENFOLD_QEMU_CPU, where set (a cache variable), names the core qemu-user
# emulates in place of the file's: the presets of cores with a unit that
# the port's baseline lacks set it (armhf-neon, riscv64-v128, riscv64-v256).
if(WRENFOLD_QEMU_CPU)
  list(FIND emulator -cpu _cpu_at)
  if(_cpu_at GREATER_EQUAL 0)
    math(EXPR _cpu_at "${_cpu_at} + 1")
    list(REMOVE_AT emulator ${_cpu_at})
    list(INSERT emulator ${_cpu_at} ${WRENFOLD_QEMU_CPU})
  else()
    list(INSERT emulator 1 -cpu ${WRENFOLD_QEMU_CPU})
  endif()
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
