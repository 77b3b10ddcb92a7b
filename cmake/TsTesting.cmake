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
  set(TS_GTEST_LIBS gtest gmock gtest_main)
else()
  find_package(GTest REQUIRED)
  set(TS_GTEST_LIBS GTest::gtest GTest::gmock GTest::gtest_main)
endif()

# ts_add_gtest(NAME name SOURCES ... LIBS ... [LABELS ...])
# One test program; its cases are discovered at test time (through Wine in the
# Windows build), so a program that cannot start fails the run instead of
# silently contributing no tests.
function(ts_add_gtest)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} ${TS_GTEST_LIBS})
  set(props)
  if(T_LABELS)
    set(props PROPERTIES LABELS "${T_LABELS}")
  endif()
  gtest_discover_tests(${T_NAME} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin ${props})
endfunction()
