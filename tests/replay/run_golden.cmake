# SPDX-License-Identifier: GPL-3.0-or-later
# Runs omaha-replay over one golden input and compares its records with the golden file
# byte for byte, or (MODE=update) writes them to it.
#   -DTOOL=... -DINPUT=NAME.txt -DGOLDEN=NAME.jsonl -DWORK=dir -DDIFF=replay-record-diff
#   [-DSTART_INI=file] [-DMODE=update]
#   [-DWITH_HISTORY=1] [-DWITH_STATS=1]
# The settings file starts as START_INI when given, else the tool creates it. With
# WITH_HISTORY the tool writes the hand history as well, with WITH_STATS the statistics;
# neither may change a record.
foreach(var TOOL INPUT GOLDEN WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "run_golden.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(ini "${WORK}/omaha.ini")
if(DEFINED START_INI AND EXISTS "${START_INI}")
  file(COPY_FILE "${START_INI}" "${ini}")
endif()

set(history_args "")
if(WITH_HISTORY)
  set(history_args --history "${WORK}/history.txt")
endif()
if(WITH_STATS)
  list(APPEND history_args --stats "${WORK}/stats.json")
endif()
execute_process(
  COMMAND "${TOOL}" --ini "${ini}" ${history_args}
  INPUT_FILE "${INPUT}"
  OUTPUT_FILE "${WORK}/records.jsonl"
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "omaha-replay exited with ${status} on ${INPUT}: ${errors}")
endif()

if(MODE STREQUAL "update")
  file(COPY_FILE "${WORK}/records.jsonl" "${GOLDEN}")
  message(STATUS "wrote ${GOLDEN}")
  return()
endif()

execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${WORK}/records.jsonl" "${GOLDEN}"
                RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  # The first record that differs, field by field, its cards by name.
  execute_process(COMMAND "${DIFF}" "${GOLDEN}" "${WORK}/records.jsonl" OUTPUT_VARIABLE delta)
  message(FATAL_ERROR "records of ${INPUT} differ from ${GOLDEN}: ${delta}")
endif()
