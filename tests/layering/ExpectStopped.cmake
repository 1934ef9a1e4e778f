# Runs the layer check given after "--" and passes only when the check
# stopped the tree: it exited non-zero and printed EXPECTED. A check that
# only warns prints its line and lets the build go on; a check that fails
# for another reason (a script error) prints something else.
#
#   cmake -DEXPECTED=<line> -P ExpectStopped.cmake -- <command> [<argument>...]
cmake_minimum_required(VERSION 3.24)

set(_command "")
set(_past FALSE)
math(EXPR _last "${CMAKE_ARGC} - 1")
foreach(_i RANGE ${_last})
  if(_past)
    list(APPEND _command "${CMAKE_ARGV${_i}}")
  elseif(CMAKE_ARGV${_i} STREQUAL "--")
    set(_past TRUE)
  endif()
endforeach()
if(NOT _command OR NOT EXPECTED)
  message(FATAL_ERROR "ExpectStopped: give -DEXPECTED=<line> and the command after --")
endif()

execute_process(COMMAND ${_command} RESULT_VARIABLE _status OUTPUT_VARIABLE _out ERROR_VARIABLE _out)
message("${_out}")
string(FIND "${_out}" "${EXPECTED}" _at)
if(_at LESS 0)
  message(FATAL_ERROR "The check did not print: ${EXPECTED}")
endif()
if(_status EQUAL 0)
  message(FATAL_ERROR "The check printed its line but exited with 0: the build would go on")
endif()
