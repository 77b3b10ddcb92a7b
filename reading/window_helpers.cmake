# Window snapshots, window helpers, the executable path of a process and the
# finders and geometry of clients whose tables are not plain windows.
add_library(ts_reading_windows STATIC window_helpers.cpp client_rules.cpp table_cover.cpp)
target_include_directories(ts_reading_windows PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(ts_reading_windows PUBLIC ts_platform_core ts_reading_core ts_services_core)

ts_add_gtest(NAME reading_windows_tests SOURCES tests/window_helpers_test.cpp LIBS ts_reading_windows)

if(WIN32)
  add_library(ts_reading_windows_win STATIC window_helpers_win.cpp)
  target_link_libraries(ts_reading_windows_win PUBLIC ts_reading_windows ts_services_win user32 psapi)
endif()

if(WIN32 AND TS_TESTS)

  # Against simulated clients in another process. The cases share the screen
  # and the client's copied paths, so they run one at a time.
  add_executable(reading_windows_win_tests tests/window_helpers_win_test.cpp)
  target_link_libraries(reading_windows_win_tests PRIVATE ts_reading_windows_win
    ts_tablesim_driver_win gdi32 ${TS_GTEST_LIBS})
  gtest_discover_tests(reading_windows_win_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin PROPERTIES ${TS_DESKTOP_TEST_PROPERTIES})
endif()
