# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the game where no display can be opened and checks that it says so on standard error
# and exits with 1, touching no settings file.
#   -DPROGRAM=path -DWORK=dir
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(problems "")
# No display named at all; then one named that does not exist.
foreach(display_env "--unset=DISPLAY" "DISPLAY=:4711")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=QT_QPA_PLATFORM --unset=WAYLAND_DISPLAY
            ${display_env} XDG_CONFIG_HOME=${WORK} ${PROGRAM}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors
    TIMEOUT 60)
  if(NOT status STREQUAL "1")
    string(APPEND problems "${display_env}: exit status ${status}, expected 1\n")
  endif()
  if(NOT errors MATCHES "flopwright: no display could be opened")
    string(APPEND problems "${display_env}: standard error does not say so: ${errors}\n")
  endif()
endforeach()
if(EXISTS "${WORK}/flopwright")
  string(APPEND problems "a settings folder was made\n")
endif()
if(problems)
  message(FATAL_ERROR "${problems}")
endif()
