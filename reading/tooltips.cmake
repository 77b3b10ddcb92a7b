# Tooltips read across processes and the tooltip readers of two clients:
# portable record layouts and list arithmetic, and the Win32 reading and
# environment.
add_library(ts_reading_tooltips STATIC tooltips.cpp tooltip_readers.cpp)
target_include_directories(ts_reading_tooltips PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(ts_reading_tooltips PUBLIC ts_reading_core ts_reading_windows ts_platform_core)

ts_add_gtest(NAME reading_tooltips_tests
  SOURCES tests/tooltips_test.cpp tests/tooltip_readers_test.cpp
  LIBS ts_reading_tooltips)

if(WIN32)
  add_library(ts_reading_tooltips_win STATIC tooltips_win.cpp tooltip_readers_win.cpp)
  target_link_libraries(ts_reading_tooltips_win PUBLIC ts_reading_tooltips ts_reading_windows_win
    ts_platform_win ts_platform_core user32)
endif()
