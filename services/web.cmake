# Web access, the version check and update offer, the offer window.

add_library(ts_services_web STATIC
  web_addresses.cpp
  version_check.cpp
  offer_counter.cpp)
target_include_directories(ts_services_web PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(ts_services_web PUBLIC ts_services_language)

ts_add_gtest(NAME services_web_tests
  SOURCES tests/version_check_test.cpp tests/web_portable_test.cpp
  LIBS ts_services_web)

if(WIN32)
  add_library(ts_services_web_win STATIC
    web_win.cpp)
  target_link_libraries(ts_services_web_win PUBLIC ts_services_web wininet)

  # The Windows tests run beside their own HTTP server and browser recorder
  # (the emulator below); those that change the prefix's browser setting or
  # the settings store hold a lock on it.
  if(TS_TESTS)
    function(ts_web_fixture_gtest name)
      cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
      add_executable(${name} ${T_SOURCES})
      target_link_libraries(${name} PRIVATE ${T_LIBS} ${TS_GTEST_LIBS})
      set_target_properties(${name} PROPERTIES
        CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_SOURCE_DIR}/tests/with_web_fixtures)
      gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin
        PROPERTIES RESOURCE_LOCK ts_web_prefix_state TIMEOUT 120)
    endfunction()

    ts_web_fixture_gtest(services_web_win_tests
      SOURCES tests/url_fetch_win_test.cpp
      LIBS ts_services_web_win)
  endif()
endif()
