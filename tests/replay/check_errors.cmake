# Each bad script must end with status 2, print nothing for the bad line, and name its line.
cmake_minimum_required(VERSION 3.20)
set(cases
  "hover 7 1\nfly 1 2\n|display=0 lit=7\n|line 2"
  "hover 19 1\n||line 1"
  "point 1 x 3\n||line 1"
  "point 1 2\n||line 1"
  "hover 3 -1\n||line 1"
  "caps maybe\n||line 1"
  "# fine\n\ntype é\n||line 3"
)
set(index 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 script)
  list(GET parts 1 expected_out)
  list(GET parts 2 expected_line)
  string(REPLACE "\\n" "\n" script "${script}")
  string(REPLACE "\\n" "\n" expected_out "${expected_out}")
  math(EXPR index "${index} + 1")
  set(file "${CMAKE_CURRENT_BINARY_DIR}/bad_${index}.replay")
  file(WRITE "${file}" "${script}")
  execute_process(COMMAND "${REPLAY}" INPUT_FILE "${file}" OUTPUT_VARIABLE out ERROR_VARIABLE err
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 2 OR NOT out STREQUAL expected_out OR NOT err MATCHES "${expected_line}:")
    message(FATAL_ERROR "case ${index}: status ${status}, out '${out}', err '${err}'")
  endif()
endforeach()
