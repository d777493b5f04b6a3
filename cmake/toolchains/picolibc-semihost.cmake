# Shared by the bare-metal toolchain files, which set ${processor}, ${triple},
# ${cpu_flags} (the core and its floating-point unit), ${picolibc_config}, the board's memory
# (${flash} and ${flash_size}, ${ram} and ${ram_size}) and ${machine}, its
# qemu-system command: Debian's cross compiler for ${triple} with picolibc,
# picolibc's linker script laid over the board's memory, and its start-up
# code and C library talking to the host by semihosting. The report goes out
# through the host's standard output, and the firmware's exit status comes
# back as qemu's.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR ${processor})
set(CMAKE_C_COMPILER ${triple}-gcc)
if(NOT CMAKE_CXX_COMPILER)
  set(CMAKE_CXX_COMPILER ${triple}-g++)
endif()
# The target's binutils by name: CMake finds them from a g++ driver's name
# only, and the C++ compiler may be the gcc driver.
foreach(tool AR RANLIB NM LINKER OBJCOPY OBJDUMP READELF STRIP)
  string(TOLOWER ${tool} _name)
  if(_name STREQUAL "linker")
    set(_name ld)
  endif()
  set(CMAKE_${tool} ${triple}-${_name})
endforeach()
# ${picolibc_config} names picolibc's driver configuration for gcc: picolibc,
# or picolibcpp with the C++ library.
set(_picolibc --specs=${picolibc_config}.specs)
set(CMAKE_C_FLAGS_INIT "${cpu_flags} ${_picolibc}")
set(CMAKE_CXX_FLAGS_INIT "${cpu_flags} ${_picolibc} ${cxx_flags}")
# crt0-semihost: main's return value becomes the exit status, and a fault
# (a misaligned word on Cortex-M0, a trap) is named on the host and ends the
# run with a failure instead of hanging the core.
set(CMAKE_EXE_LINKER_FLAGS_INIT "--oslib=semihost --crt0=semihost \
-Wl,--defsym=__flash=${flash} -Wl,--defsym=__flash_size=${flash_size} \
-Wl,--defsym=__ram=${ram} -Wl,--defsym=__ram_size=${ram_size} -Wl,--defsym=__stack_size=${stack_size}")
# The semihosting console is the host's standard output (qemu's own default
# is its standard error); the firmware's standard error comes out there too.
set(CMAKE_CROSSCOMPILING_EMULATOR ${machine} -chardev stdio,id=semihosting
  -semihosting-config enable=on,target=native,chardev=semihosting -nographic -monitor none -serial none -kernel)
set(CMAKE_FIND_ROOT_PATH /usr/lib/picolibc/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
