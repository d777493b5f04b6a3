# Runs one firmware on its board: cmake -DEMULATOR=<command, | between the
# words> -DFIRMWARE=<image> [-DARGS=<arguments, | between them>]
# [-DSTATUS=<n>|failure] [-DOUTPUT=<file>]
# [-DERROR_LINE=<text>] [-DABSENT=<text>] -P run.cmake. The run fails unless
# the exit status is n (or any but 0 for failure), standard output is
# exactly the file's bytes and standard error empty, one line of standard
# error is ERROR_LINE, and no output holds ABSENT.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" emulator "${EMULATOR}")
string(REPLACE "|" ";" args "${ARGS}")
execute_process(COMMAND ${emulator} ${FIRMWARE} ${args} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status
  TIMEOUT 120)
message("${out}${err}")
if(NOT status MATCHES "^[0-9]+$")
  message(FATAL_ERROR "the board did not run to an exit: ${status}")
endif()
if(STATUS STREQUAL "failure")
  if(status EQUAL 0)
    message(FATAL_ERROR "exit status 0, a failure expected")
  endif()
elseif(NOT status EQUAL STATUS)
  message(FATAL_ERROR "exit status ${status}, ${STATUS} expected")
endif()
if(DEFINED OUTPUT)
  file(READ ${OUTPUT} expected)
  if(NOT out STREQUAL expected)
    message(FATAL_ERROR "the output is not ${OUTPUT}")
  endif()
  if(NOT err STREQUAL "")
    message(FATAL_ERROR "standard error is not empty")
  endif()
endif()
if(DEFINED ERROR_LINE)
  string(FIND "\n${err}" "\n${ERROR_LINE}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "no line \"${ERROR_LINE}\" on standard error")
  endif()
endif()
if(DEFINED ABSENT)
  string(FIND "${out}${err}" "${ABSENT}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "\"${ABSENT}\" was printed")
  endif()
endif()
