# The test hook's answer format, shared by the overlay and its askers.
add_library(ts_overlay_test_hook STATIC test_hook.cpp)
target_include_directories(ts_overlay_test_hook PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(ts_overlay_test_hook PUBLIC ts_platform_paint_probes)
ts_add_gtest(NAME overlay_test_hook_tests SOURCES tests/test_hook_test.cpp LIBS ts_overlay_test_hook)

if(WIN32)
  target_sources(ts_overlay_win PRIVATE test_hook_win.cpp)
  target_link_libraries(ts_overlay_win PUBLIC ts_overlay_test_hook ts_platform_paint_probes_win)
endif()

if(WIN32 AND TS_TESTS)
  # The labels and the hook on a real overlay over the simulated table; the
  # hook also from Tablesage.exe as a process of its own.
  ts_add_gtest(NAME overlay_showdown_hook_win_tests DESKTOP
    SOURCES tests/showdown_hook_win_test.cpp
    LIBS ts_overlay_win ts_tsdriver_win ts_reading_cards_win ts_tablesim_driver_win)
  add_dependencies(overlay_showdown_hook_win_tests Tablesage Corvlib tablesim)
endif()

if(WIN32 AND TS_TESTS)
  # End to end: tablesim and Tablesage.exe as processes of their own, the
  # seat taken with mouse clicks, the overlay read through its hook and
  # checked against the engine run in the test.
  ts_add_gtest(NAME overlay_end_to_end_win_tests DESKTOP
    SOURCES tests/end_to_end_win_test.cpp
    LIBS ts_tsdriver_win ts_overlay_reading ts_engine_analysis ts_reading_cards ts_reading_windows_win
      ts_tablesim_driver_win ts_platform_win)
  add_dependencies(overlay_end_to_end_win_tests Tablesage Corvlib tablesim)
endif()
