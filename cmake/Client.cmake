# Helpers shared by every folder: one library per source folder, one test executable per area.

add_library(client_options INTERFACE)
target_compile_options(client_options INTERFACE -Wall -Wextra)
if(CLIENT_WERROR)
  target_compile_options(client_options INTERFACE -Werror)
endif()
# lld links the large test executables several times faster than the system's default linker.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld CLIENT_HAS_LLD)
if(CLIENT_HAS_LLD)
  target_link_options(client_options INTERFACE -fuse-ld=lld)
endif()
option(CLIENT_TSAN "Build with ThreadSanitizer instead of CLIENT_SANITIZE's sanitizers" OFF)
if(CLIENT_TSAN)
  # ThreadSanitizer cannot be combined with AddressSanitizer: it takes CLIENT_SANITIZE's place.
  target_compile_options(client_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(client_options INTERFACE -fsanitize=thread)
elseif(CLIENT_SANITIZE)
  target_compile_options(client_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                   -fno-sanitize-recover=undefined)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # clang 14 cannot assemble a coroutine that carries the function-type check's prologue data
    # ("Cannot represent a difference across sections").
    target_compile_options(client_options INTERFACE -fno-sanitize=function)
  endif()
  target_link_options(client_options INTERFACE -fsanitize=address,undefined)
endif()

# Built-in resources beside the client executable; tools/pack packs the sample bundles into BuildInAndroid.
set(CLIENT_BUILTIN_DIR ${PROJECT_BINARY_DIR}/app/builtin)
set(CLIENT_SAMPLE_BUNDLES ${CLIENT_BUILTIN_DIR}/BuildInAndroid)

# The sanitized test build links its libraries as shared objects: each of its test executables then
# holds only its own tests, which keeps that build a fraction of its size and links it faster.
option(CLIENT_SHARED_LIBS "Build the client's libraries as shared objects (scripts/test's sanitized build)" OFF)
if(CLIENT_SHARED_LIBS)
  set(CLIENT_LIBRARY_KIND SHARED)
else()
  set(CLIENT_LIBRARY_KIND STATIC)
endif()

option(CLIENT_UNITY_LIBS "Compile each library's files in batches (scripts/test's sanitized and fuzz builds)" OFF)

# client_library(NAME [SUBFOLDERS] [DEPS targets...]): a library (static unless CLIENT_SHARED_LIBS) of
# every .cpp file in the calling folder; with SUBFOLDERS, also of every .cpp file in the folders below it,
# which then have no library of their own. A file includes only headers of its library and of the libraries DEPS reaches
# (scripts/check-layers). With CLIENT_UNITY_LIBS its files are compiled eight to a unit, which parses their
# common headers once: the names a file declares for itself alone (anonymous namespace, static) must then
# differ from those of the other files of its library.
function(client_library name)
  cmake_parse_arguments(ARG "SUBFOLDERS" "" "DEPS" ${ARGN})
  if(ARG_SUBFOLDERS)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  add_library(${name} ${CLIENT_LIBRARY_KIND} ${sources})
  if(CLIENT_UNITY_LIBS)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  endif()
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC client_options ${ARG_DEPS})
endfunction()

option(CLIENT_UNITY_TESTS "Compile each test executable's files in batches (scripts/test's optimised build)" OFF)
# Compiler options for the test executables' own files only, after the build type's (scripts/test's
# sanitized build takes -O0 there and its optimised build -O1: their libraries keep the build type's).
set(CLIENT_TEST_CXX_FLAGS "" CACHE STRING "Extra compiler options of the test executables' own files")

# client_test(AREA [CASE_BY_CASE] [DEPS targets...]): one GoogleTest executable of every .cpp file in the
# calling folder. With CLIENT_UNITY_TESTS its files are compiled eight to a unit, which parses their common
# headers and instantiates their common templates once: the names a test file declares outside its tests
# (anonymous namespace included) must then differ from those of every other file of the executable.
# ctest runs each suite as one test, in one process: the start of a sanitized executable with its shared
# libraries costs more than most cases, and the suite's failing cases are named in its output. Areas of
# long cases (CASE_BY_CASE) give each case its own test instead, so that one case's time is its test's.
set(CLIENT_SUITE_TESTS_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/ClientTestSuites.cmake)
function(client_test area)
  cmake_parse_arguments(ARG "CASE_BY_CASE" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(target ${area}_tests)
  add_executable(${target} ${sources})
  separate_arguments(test_flags UNIX_COMMAND "${CLIENT_TEST_CXX_FLAGS}")
  target_compile_options(${target} PRIVATE ${test_flags})
  if(CLIENT_UNITY_TESTS)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  endif()
  target_link_libraries(${target} PRIVATE test_support ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  add_dependencies(${target} client_content)
  if(ARG_CASE_BY_CASE)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
                         PROPERTIES LABELS ${area}
                                    ENVIRONMENT "CLIENT_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
                         ENVIRONMENT_MODIFICATION "CLIENT_SAMPLE_BUNDLES=set:${CLIENT_SAMPLE_BUNDLES}")
    return()
  endif()
  set(properties "LABELS [==[${area}]==] ENVIRONMENT [==[CLIENT_SOURCE_DIR=${PROJECT_SOURCE_DIR}]==] ")
  string(APPEND properties "ENVIRONMENT_MODIFICATION [==[CLIENT_SAMPLE_BUNDLES=set:${CLIENT_SAMPLE_BUNDLES}]==]")
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_include.cmake)
  file(GENERATE OUTPUT ${include_file} CONTENT
       "if(EXISTS [==[$<TARGET_FILE:${target}>]==])
  include([==[${CLIENT_SUITE_TESTS_SCRIPT}]==])
  client_add_suite_tests([==[$<TARGET_FILE:${target}>]==] [==[${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake]==]
                         [===[${properties}]===])
else()
  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
