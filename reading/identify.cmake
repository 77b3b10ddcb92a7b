# Room identification and the real-money test: pure rules over small window
# environments; the Win32 environments read real windows.
add_library(ts_reading_identify STATIC identify.cpp realmoney.cpp)
target_include_directories(ts_reading_identify PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(ts_reading_identify PUBLIC ts_reading_core ts_platform_core)

ts_add_gtest(NAME reading_identify_tests
  SOURCES tests/identify_rules_test.cpp tests/identify_realmoney_test.cpp
  LIBS ts_reading_identify)

if(WIN32)
  add_library(ts_reading_identify_win STATIC realmoney_win.cpp identify_win.cpp)
  target_link_libraries(ts_reading_identify_win PUBLIC ts_reading_identify ts_reading_win ts_reading_windows_win ts_services_win
    ts_platform_win gdi32 user32 advapi32)
endif()

if(WIN32 AND TS_TESTS)
  ts_desktop_gtest(reading_identify_win_tests SOURCES tests/identify_realmoney_win_test.cpp
    LIBS ts_reading_identify_win)

  # Against simulated clients at their copied paths; the cases share the
  # screen, so they run one at a time.
  ts_desktop_gtest(reading_identify_sim_tests SOURCES tests/identify_win_test.cpp
    LIBS ts_reading_identify_win ts_tablesim_driver_win gdi32)
endif()
