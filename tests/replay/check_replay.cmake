# Feeds one scenario to vitrino-replay and compares its output with the scenario's "#>" lines,
# which stand under the command they belong to. Usage:
#   cmake -DREPLAY=<vitrino-replay> -DSCENARIO=<file.replay> -P check_replay.cmake
cmake_minimum_required(VERSION 3.20)
file(STRINGS "${SCENARIO}" lines)
set(expected "")
foreach(line IN LISTS lines)
  if(line MATCHES "^#> (.*)$")
    string(APPEND expected "${CMAKE_MATCH_1}\n")
  endif()
endforeach()
execute_process(COMMAND "${REPLAY}" INPUT_FILE "${SCENARIO}" OUTPUT_VARIABLE actual
                ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "vitrino-replay exited with ${status}: ${errors}")
endif()
if(NOT actual STREQUAL expected)
  message(FATAL_ERROR "output differs from the scenario's #> lines\n--- expected\n${expected}--- actual\n${actual}")
endif()
