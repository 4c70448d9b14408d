# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the built game with its options: --help and --version answer on standard output with
# status 0 and need no display; an unknown option is refused on standard error with status 2,
# before any window opens or any settings folder is made; Qt's own options still start it.
#   -DPROGRAM=path -DWORK=dir -DVERSION=x.y
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(problems "")
# Set here rather than through "cmake -E env", so that a timeout ends the game itself.
set(ENV{XDG_CONFIG_HOME} "${WORK}")
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{QT_QPA_PLATFORM})
set(timeout 60)

function(run)
  execute_process(
    COMMAND ${PROGRAM} ${ARGN}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT ${timeout})
  set(status "${status}" PARENT_SCOPE)
  set(output "${output}" PARENT_SCOPE)
  set(errors "${errors}" PARENT_SCOPE)
endfunction()

run(--help)
if(NOT status STREQUAL "0" OR NOT output MATCHES "^Usage: flopwright" OR
   NOT output MATCHES "--version" OR NOT errors STREQUAL "")
  string(APPEND problems "--help: status ${status}, output '${output}', errors '${errors}'\n")
endif()
run(-platform offscreen --version)
if(NOT status STREQUAL "0" OR NOT output STREQUAL "flopwright ${VERSION}\n")
  string(APPEND problems "--version: status ${status}, output '${output}'\n")
endif()

# Refused even where a window could open: the platform is there, and nothing starts.
set(ENV{QT_QPA_PLATFORM} offscreen)
foreach(args "--stats" "-platform;offscreen;--bogus" "history.txt" "-platform")
  run(${args})
  if(NOT status STREQUAL "2")
    string(APPEND problems "${args}: exit status ${status}, expected 2\n")
  endif()
  if(NOT errors MATCHES "^flopwright: [^\n]+\nTry 'flopwright --help' for the options.\n$")
    string(APPEND problems "${args}: standard error does not say what was wrong: '${errors}'\n")
  endif()
  if(NOT output STREQUAL "")
    string(APPEND problems "${args}: printed '${output}' on standard output\n")
  endif()
endforeach()
if(EXISTS "${WORK}/flopwright")
  string(APPEND problems "a refused or answered command line made the settings folder\n")
endif()

# Qt's -platform chooses the platform where no display is named: the game starts (and makes
# its settings file) and is still running when the time is up.
unset(ENV{QT_QPA_PLATFORM})
set(timeout 3)
run(-platform offscreen -style Fusion)
if(status STREQUAL "0" OR status STREQUAL "1" OR status STREQUAL "2")
  string(APPEND problems "-platform offscreen: ended at once with ${status}: ${errors}\n")
endif()
if(NOT EXISTS "${WORK}/flopwright/omaha.ini")
  string(APPEND problems "-platform offscreen: the game did not start\n")
endif()
if(problems)
  message(FATAL_ERROR "${problems}")
endif()
