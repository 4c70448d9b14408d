# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when an entry of the scale-dependent list in CMakeLists.txt matches no window test.
foreach(pattern IN LISTS PATTERNS)
  execute_process(COMMAND ${UI_TESTS} --gtest_list_tests --gtest_filter=${pattern}
                  OUTPUT_VARIABLE listed RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${UI_TESTS} --gtest_list_tests failed: ${status}")
  endif()
  # Test names are listed indented under their suite.
  if(NOT listed MATCHES "\n  [A-Za-z]")
    message(FATAL_ERROR "no window test matches ${pattern}")
  endif()
endforeach()
