# SPDX-License-Identifier: GPL-3.0-or-later
# Runs omaha-replay on one small input and checks the exit status, the message on standard
# error and the number of records written (for a failure: the records before it).
#   -DTOOL=... -DWORK=dir -DSTATUS=n -DRECORDS=n -DSTDERR_REGEX=...
#   [-DINPUT_TEXT=...] [-DINI_PATH=... (default WORK/omaha.ini)] [-DARGS=a|b (the arguments, replacing --ini)]
#   [-DBLOCK_PARENT=1: make the settings file's directory a plain file, so every write fails]
#   [-DSTART_TEXT=...: the settings file's text before the run, which must be the same after it]
#   [-DLEFTOVER=name: a file beside the settings file before the run, which must be gone after it]
#   [-DKEEP=name: a file beside the settings file before the run, which must be there after it]
#   [-DFILE_SIZE_LIMIT=n: run the tool under ulimit -f n]
#   [-DSTRACE=path: run the tool under strace, every fsync failing with EIO]
foreach(var TOOL WORK STATUS RECORDS STDERR_REGEX)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "run_case.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
if(NOT DEFINED INI_PATH)
  set(INI_PATH "${WORK}/omaha.ini")
endif()
if(BLOCK_PARENT)
  get_filename_component(parent "${INI_PATH}" DIRECTORY)
  file(WRITE "${parent}" "not a directory\n")
endif()
if(DEFINED START_TEXT)
  string(REPLACE "\\n" "\n" start_text "${START_TEXT}")
  file(WRITE "${INI_PATH}" "${start_text}")
endif()
get_filename_component(ini_folder "${INI_PATH}" DIRECTORY)
if(DEFINED LEFTOVER)
  file(WRITE "${ini_folder}/${LEFTOVER}" "[Cash]\nfre")
endif()
if(DEFINED KEEP)
  file(WRITE "${ini_folder}/${KEEP}" "[Cash]\nfreak=9\n")
endif()
if(DEFINED ARGS)
  string(REPLACE "|" ";" args "${ARGS}")
  set(command "${TOOL}" ${args})
else()
  set(command "${TOOL}" --ini "${INI_PATH}")
endif()

if(DEFINED STRACE)
  set(command "${STRACE}" -f -qq -o /dev/null -e inject=fsync,fdatasync:error=EIO ${command})
endif()
if(DEFINED FILE_SIZE_LIMIT)
  set(command /bin/sh -c "ulimit -f ${FILE_SIZE_LIMIT} && exec \"$0\" \"$@\"" ${command})
endif()

# CMake cannot hold a raw line end in a -D value portably, so "\n" and "\r" in INPUT_TEXT
# stand for them.
string(REPLACE "\\n" "\n" input "${INPUT_TEXT}")
string(REPLACE "\\r" "\r" input "${input}")
file(WRITE "${WORK}/input.txt" "${input}")
execute_process(
  COMMAND ${command}
  INPUT_FILE "${WORK}/input.txt"
  OUTPUT_FILE "${WORK}/records.jsonl"
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)

set(problems "")
if(NOT status STREQUAL "${STATUS}")
  string(APPEND problems "exit status ${status}, expected ${STATUS}\n")
endif()
if(NOT errors MATCHES "${STDERR_REGEX}")
  string(APPEND problems "standard error does not match '${STDERR_REGEX}': ${errors}\n")
endif()
# Records are counted by their line ends; a record holds none of its own.
file(READ "${WORK}/records.jsonl" output)
string(REGEX MATCHALL "\n" line_ends "${output}")
list(LENGTH line_ends count)
if(NOT count EQUAL RECORDS)
  string(APPEND problems "${count} records written, expected ${RECORDS}\n")
endif()
if(DEFINED START_TEXT)
  file(READ "${INI_PATH}" end_text)
  if(NOT end_text STREQUAL start_text)
    string(APPEND problems "the settings file changed: ${end_text}\n")
  endif()
endif()
if(DEFINED LEFTOVER AND EXISTS "${ini_folder}/${LEFTOVER}")
  string(APPEND problems "the leftover ${LEFTOVER} is still there\n")
endif()
if(DEFINED KEEP AND NOT EXISTS "${ini_folder}/${KEEP}")
  string(APPEND problems "the user's file ${KEEP} was removed\n")
endif()
if(problems)
  message(FATAL_ERROR "${problems}")
endif()
