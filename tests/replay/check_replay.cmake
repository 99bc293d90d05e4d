# Feeds one scenario to vitrino-replay and compares its output with the scenario's "#>" lines,
# which stand under the command they belong to. A first line "# options: ..." gives the
# replay's command line options, where @DIR@ stands for the scenario's folder. Usage:
#   cmake -DREPLAY=<vitrino-replay> -DSCENARIO=<file.replay> -P check_replay.cmake
cmake_minimum_required(VERSION 3.20)
file(STRINGS "${SCENARIO}" lines)
set(expected "")
set(options "")
list(GET lines 0 first)
if(first MATCHES "^# options: (.*)$")
  get_filename_component(dir "${SCENARIO}" DIRECTORY)
  string(REPLACE "@DIR@" "${dir}" options "${CMAKE_MATCH_1}")
  separate_arguments(options UNIX_COMMAND "${options}")
endif()
foreach(line IN LISTS lines)
  if(line MATCHES "^#> (.*)$")
    string(APPEND expected "${CMAKE_MATCH_1}\n")
  endif()
endforeach()
execute_process(COMMAND "${REPLAY}" ${options} INPUT_FILE "${SCENARIO}" OUTPUT_VARIABLE actual
                ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "vitrino-replay ${options} exited with ${status}: ${errors}")
endif()
if(NOT actual STREQUAL expected)
  message(FATAL_ERROR "output differs from the scenario's #> lines\n--- expected\n${expected}--- actual\n${actual}")
endif()
