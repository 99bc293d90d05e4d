# Runs vitrino-replay with a command line and checks its exit status and that what it printed
# (standard output and error together) holds a text. The arguments are separated by "|".
# Usage:
#   cmake -DREPLAY=<vitrino-replay> -DARGS=<a|b> -DSTATUS=<n> -DEXPECTED=<text> -P check_command_line.cmake
cmake_minimum_required(VERSION 3.20)
string(REPLACE "|" ";" args "${ARGS}")
execute_process(COMMAND "${REPLAY}" ${args} INPUT_FILE /dev/null OUTPUT_VARIABLE out ERROR_VARIABLE err
                RESULT_VARIABLE status)
if(NOT status EQUAL STATUS)
  message(FATAL_ERROR "vitrino-replay ${args} exited with ${status}, not ${STATUS}: ${out}${err}")
endif()
string(FIND "${out}${err}" "${EXPECTED}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "vitrino-replay ${args} did not print \"${EXPECTED}\" but:\n${out}${err}")
endif()
