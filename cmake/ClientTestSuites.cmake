# Run by ctest before the tests (client_test's TEST_INCLUDE_FILES): lists the suites of a GoogleTest
# executable and adds one test per suite, which runs the suite's cases in one process. The list is kept
# beside the executable and made again only when the executable or this script is newer.
set(CLIENT_SUITE_LISTING_SCRIPT "${CMAKE_CURRENT_LIST_FILE}")
function(client_add_suite_tests executable tests_file properties)
  if(NOT EXISTS "${tests_file}" OR NOT "${tests_file}" IS_NEWER_THAN "${executable}"
     OR NOT "${tests_file}" IS_NEWER_THAN "${CLIENT_SUITE_LISTING_SCRIPT}")
    execute_process(COMMAND "${executable}" --gtest_list_tests
                    OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result TIMEOUT 60)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "Listing the tests of ${executable} failed (${result}):\n${listing}${errors}")
    endif()
    # A suite's line starts in the first column ("Suite." or "Prefix/Suite.  # TypeParam = ..."); its
    # cases follow indented. Only the suite names are taken out of the text as a list: a case's parameter
    # may hold a bracket or a semicolon, which would run the lines of a list of lines together.
    string(REGEX MATCHALL "(^|\n)[^ #.\n]+\\." heads "${listing}")
    set(content "")
    foreach(head IN LISTS heads)
      string(REGEX REPLACE "^\n?(.*)\\.$" "\\1" suite "${head}")
      string(APPEND content
             "add_test([==[${suite}]==] [==[${executable}]==] [==[--gtest_filter=${suite}.*]==])\n"
             "set_tests_properties([==[${suite}]==] PROPERTIES ${properties})\n")
    endforeach()
    file(WRITE "${tests_file}" "${content}")
  endif()
  include("${tests_file}")
endfunction()
