# Runs omaha-replay on one small input and checks the exit status, the message on standard
# error and the number of records written (for a failure: the records before it).
#   -DTOOL=... -DWORK=dir -DSTATUS=n -DRECORDS=n -DSTDERR_REGEX=...
#   [-DINPUT_TEXT=...] [-DINI_PATH=... (default WORK/omaha.ini)] [-DARGS=a|b (the arguments, replacing --ini)]
#   [-DBLOCK_PARENT=1: make the settings file's directory a plain file, so every write fails]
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
if(DEFINED ARGS)
  string(REPLACE "|" ";" args "${ARGS}")
  set(command "${TOOL}" ${args})
else()
  set(command "${TOOL}" --ini "${INI_PATH}")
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
if(problems)
  message(FATAL_ERROR "${problems}")
endif()
