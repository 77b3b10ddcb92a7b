# Tooltips read across processes, the tooltip readers of two clients and
# table size and layout detection: portable rules and record layouts, and the
# Win32 reading and environments.
add_library(ts_reading_tooltips STATIC tooltips.cpp tooltip_readers.cpp table_seats.cpp)
target_include_directories(ts_reading_tooltips PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(ts_reading_tooltips PUBLIC ts_reading_core ts_reading_windows ts_services_language
  ts_platform_core)

ts_add_gtest(NAME reading_tooltips_tests
  SOURCES tests/tooltips_test.cpp tests/tooltip_readers_test.cpp tests/table_seats_test.cpp
  LIBS ts_reading_tooltips)

if(WIN32)
  add_library(ts_reading_tooltips_win STATIC tooltips_win.cpp tooltip_readers_win.cpp table_seats_win.cpp)
  target_link_libraries(ts_reading_tooltips_win PUBLIC ts_reading_tooltips ts_reading_windows_win
    ts_reading_identify ts_services_win ts_platform_win user32)
endif()

if(WIN32 AND TS_TESTS)
  # Against the simulated client in another process, and the 9x road on a
  # tooltip window of the test's own process.
  ts_desktop_gtest(reading_tooltips_win_tests SOURCES tests/tooltips_win_test.cpp
    LIBS ts_reading_tooltips_win ts_tablesim_driver_win ts_reading_win comctl32 gdi32)
endif()
