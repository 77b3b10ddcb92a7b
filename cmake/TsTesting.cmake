# GoogleTest in both builds: the system package natively, and for mingw the
# sources the Debian googletest package installs, built as part of the tree.
if(NOT TS_TESTS)
  function(ts_add_gtest)
  endfunction()
  return()
endif()

enable_testing()
include(GoogleTest)

if(WIN32)
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  # Our own entry in place of gtest_main: a shard's share of the cases stays
  # with the program it was given to (platform/tests/gtest_main_win.cpp).
  add_library(ts_gtest_main STATIC ${PROJECT_SOURCE_DIR}/platform/tests/gtest_main_win.cpp)
  target_link_libraries(ts_gtest_main PUBLIC gtest)
  set(TS_GTEST_LIBS gtest gmock ts_gtest_main)
else()
  find_package(GTest REQUIRED)
  set(TS_GTEST_LIBS GTest::gtest GTest::gmock GTest::gtest_main)
endif()

# The test properties that make a test a DESKTOP test (see ts_gtest_cases).
set(TS_DESKTOP_TEST_PROPERTIES RESOURCE_GROUPS desktops:1 ENVIRONMENT TS_DESKTOP_TEST=1)

# ts_add_gtest(NAME name [DESKTOP] [SHARDS n] SOURCES ... LIBS ... [LABELS ...])
# One test program, its tests declared by ts_gtest_cases.
function(ts_add_gtest)
  cmake_parse_arguments(T "DESKTOP" "NAME;SHARDS" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} ${TS_GTEST_LIBS})
  set(args)
  if(T_DESKTOP)
    list(APPEND args DESKTOP)
  endif()
  if(T_SHARDS)
    list(APPEND args SHARDS ${T_SHARDS})
  endif()
  if(T_LABELS)
    list(APPEND args PROPERTIES LABELS "${T_LABELS}")
  endif()
  ts_gtest_cases(${T_NAME} ${args})
endfunction()

# ts_gtest_cases(program [DESKTOP] [SHARDS n] [PROPERTIES ...]): the tests of
# a GoogleTest program.
# DESKTOP: the cases show windows, take activation or read the screen. Each
# such case is a test of its own, with a desktop of the run to itself under
# Wine (an Xvfb, prefix and wineserver of its own; ctest hands out the
# resource "desktops", see scripts/lib.sh). Its cases are discovered at test
# time (through Wine), so a program that cannot start fails the run instead
# of silently contributing no tests.
# Any other program runs under Wine whole, as one test named after it, or as
# n shards named <program>_<k>of<n> (GoogleTest's sharding), on desktop 0
# beside the others: a Wine program start costs more than most of its cases.
# scripts/wine-exec fails a run that ran no case, and gives a failing run's
# second try only its lost cases (see "A program run whole" in
# scripts/lib.sh). Natively every case is a test of its own.
function(ts_gtest_cases program)
  cmake_parse_arguments(T "DESKTOP" "SHARDS" "PROPERTIES" ${ARGN})
  set(props ${T_PROPERTIES})
  if(T_DESKTOP)
    list(APPEND props ${TS_DESKTOP_TEST_PROPERTIES})
  endif()
  if(NOT WIN32 OR T_DESKTOP)
    if(props)
      set(props PROPERTIES ${props})
    endif()
    gtest_discover_tests(${program} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin ${props})
    return()
  endif()
  if(NOT T_SHARDS)
    set(T_SHARDS 1)
  endif()
  math(EXPR last "${T_SHARDS} - 1")
  foreach(index RANGE ${last})
    set(test ${program})
    set(environment TS_BATCH_TEST=${program})
    if(T_SHARDS GREATER 1)
      math(EXPR k "${index} + 1")
      set(test ${program}_${k}of${T_SHARDS})
      set(environment TS_BATCH_TEST=${test} GTEST_TOTAL_SHARDS=${T_SHARDS} GTEST_SHARD_INDEX=${index})
    endif()
    # Disabled cases run too, as they do where each case is a test.
    add_test(NAME ${test} COMMAND ${program} --gtest_also_run_disabled_tests
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
    set_tests_properties(${test} PROPERTIES ENVIRONMENT "${environment}" ${props})
  endforeach()
endfunction()

# ts_desktop_gtest(name SOURCES ... LIBS ...): a DESKTOP test program.
function(ts_desktop_gtest name)
  ts_add_gtest(NAME ${name} DESKTOP ${ARGN})
endfunction()

# ts_add_regen_check(NAME name PROGRAM target FILE checked-in file [ARGS ...])
# A data file generated from rendered text must come out of its generator
# byte for byte on any machine: the check (label long) runs the generator
# under Wine into the build folder and compares the result with the file in
# the tree. ARGS go before the output file's name on the generator's command.
function(ts_add_regen_check)
  cmake_parse_arguments(T "" "NAME;PROGRAM;FILE" "ARGS" ${ARGN})
  get_filename_component(out ${T_FILE} NAME)
  add_test(NAME ${T_NAME}
    COMMAND ${CMAKE_COMMAND} -DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}
      -DPROGRAM=$<TARGET_FILE:${T_PROGRAM}> "-DARGS=${T_ARGS}" -DOUT=regen-${out}
      -DEXPECTED=${T_FILE} -P ${PROJECT_SOURCE_DIR}/cmake/TsRegenCheck.cmake
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
  set_tests_properties(${T_NAME} PROPERTIES LABELS long)
endfunction()

# ts_light_test_code(): every source file under a tests/ folder, in any target
# of the tree, is compiled without optimisation and with line tables for its
# debug information (-g1: a sanitizer's or a crash's backtrace still names
# file and line). Test code is mostly assertions, which the optimiser (above
# all with the sanitizers) takes four times as long to compile at -O2 as at
# -O0, and whose full debug information (GoogleTest's templates) adds a tenth
# to the compile time again; the code under test keeps its optimised build
# and full debug information. Call once, after every folder is added.
include(${CMAKE_CURRENT_LIST_DIR}/TsTargets.cmake)

function(ts_light_test_code)
  ts_all_targets(targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(target_dir ${target} SOURCE_DIR)
    foreach(source IN LISTS sources)
      if(source MATCHES "(^|/)tests/.*\\.(cpp|cc)$" AND NOT source MATCHES "^\\$<")
        # A relative path names a file of the target's folder.
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${target_dir})
        set(options -g1)
        # Test code that computes much itself (an exhaustive comparison with
        # a reference) keeps its optimisation: TS_TEST_OPTIMISED on the file.
        get_source_file_property(optimised ${source} TARGET_DIRECTORY ${target} TS_TEST_OPTIMISED)
        if(NOT optimised)
          list(APPEND options -O0)
        endif()
        set_property(SOURCE ${source} TARGET_DIRECTORY ${target} APPEND PROPERTY COMPILE_OPTIONS ${options})
      endif()
    endforeach()
  endforeach()
endfunction()
