# Run with cmake -P: the suites client_add_suite_tests finds in a listing whose case parameters hold
# brackets and semicolons.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/ClientTestSuites.cmake)

function(add_test name)
  set_property(GLOBAL APPEND PROPERTY suites_found "${name}")
endfunction()
function(set_tests_properties)
endfunction()

set(tests_file ${CMAKE_CURRENT_BINARY_DIR}/client_test_suites_test.cmake)
file(REMOVE ${tests_file})
client_add_suite_tests(${CMAKE_CURRENT_LIST_DIR}/fixtures/suite_listing/list-tests ${tests_file} "LABELS scripts")
file(REMOVE ${tests_file})

get_property(found GLOBAL PROPERTY suites_found)
set(expected "PlainTest;Texts/ParamTest;AfterTest;Typed/TypedTest/0")
if(NOT found STREQUAL expected)
  message(FATAL_ERROR "suites found: '${found}', expected '${expected}'")
endif()
