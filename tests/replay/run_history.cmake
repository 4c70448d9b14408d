# SPDX-License-Identifier: GPL-3.0-or-later
# Plays one input with omaha-replay --history and compares the history it writes with the
# golden file byte for byte, or (MODE=update) writes it there; the records must be byte for
# byte those of the same play without --history.
#   -DTOOL=... -DINPUT=NAME.txt -DGOLDEN=NAME.history -DWORK=dir [-DMODE=update]
foreach(var TOOL INPUT GOLDEN WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "run_history.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/plain" "${WORK}/history")
foreach(kind plain history)
  set(extra "")
  if(kind STREQUAL "history")
    set(extra --history "${WORK}/history.txt")
  endif()
  execute_process(
    COMMAND "${TOOL}" --ini "${WORK}/${kind}/omaha.ini" ${extra}
    INPUT_FILE "${INPUT}"
    OUTPUT_FILE "${WORK}/${kind}/records.jsonl"
    ERROR_VARIABLE errors
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "omaha-replay exited with ${status} on ${INPUT}: ${errors}")
  endif()
endforeach()

execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${WORK}/plain/records.jsonl"
                        "${WORK}/history/records.jsonl" RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "--history changed the records of ${INPUT}")
endif()

if(MODE STREQUAL "update")
  file(COPY_FILE "${WORK}/history.txt" "${GOLDEN}")
  message(STATUS "wrote ${GOLDEN}")
  return()
endif()

execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${WORK}/history.txt" "${GOLDEN}"
                RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  execute_process(COMMAND diff "${GOLDEN}" "${WORK}/history.txt" OUTPUT_VARIABLE delta)
  string(SUBSTRING "${delta}" 0 6000 delta)
  message(FATAL_ERROR "the history of ${INPUT} differs from ${GOLDEN} (< golden, > now):\n${delta}")
endif()
