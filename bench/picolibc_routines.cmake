# cmake -DLIBC=<picolibc's libc.a> -DAR=<ar> -DNM=<nm> -DOBJCOPY=<objcopy>
# -DOUT=<directory> [-DPREFIX=<prefix>] -P picolibc_routines.cmake: the
# archive's objects that define memcpy, memset, memmove and strlen, with
# every name they define prefixed by PREFIX (picolibc_ unless given), so that
# a firmware whose plain names are strlib's can call picolibc's routines
# beside them (bench/instruction_count.cpp), and their sizes be read.
cmake_minimum_required(VERSION 3.25)
if(NOT DEFINED PREFIX)
  set(PREFIX picolibc_)
endif()
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${NM} -A --defined-only ${LIBC} OUTPUT_VARIABLE defined COMMAND_ERROR_IS_FATAL ANY)
foreach(name memcpy memset memmove strlen)
  if(NOT defined MATCHES "libc\\.a:([^:\n]+):[0-9a-f]+ T ${name}\n")
    message(FATAL_ERROR "${LIBC} defines no ${name}")
  endif()
  set(member ${CMAKE_MATCH_1})
  execute_process(COMMAND ${AR} x ${LIBC} ${member} WORKING_DIRECTORY ${OUT} COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${NM} -g --defined-only ${OUT}/${member} OUTPUT_VARIABLE globals COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "[^ \n]+\n" symbols "${globals}")
  set(renames)
  foreach(symbol IN LISTS symbols)
    string(STRIP ${symbol} symbol)
    list(APPEND renames --redefine-sym ${symbol}=${PREFIX}${symbol})
  endforeach()
  execute_process(COMMAND ${OBJCOPY} ${renames} ${OUT}/${member} ${OUT}/${PREFIX}${name}.o COMMAND_ERROR_IS_FATAL ANY)
endforeach()
