# The table-reading loop and its amounts step: portable code over small
# interfaces, tested natively against fakes; the Windows adapters join the
# overlay's forms.
add_library(ts_overlay_reading STATIC reading_loop.cpp amounts_step.cpp)
target_include_directories(ts_overlay_reading PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(ts_overlay_reading PUBLIC ts_engine_core ts_reading_core ts_platform_core)

ts_add_gtest(NAME overlay_reading_tests
  SOURCES tests/reading_loop_test.cpp tests/amounts_step_test.cpp
  LIBS ts_overlay_reading)

if(WIN32)
  # The loop's timer and the Windows side of its interfaces, part of the forms.
  target_sources(ts_overlay_win PRIVATE reading_loop_win.cpp)
  target_link_libraries(ts_overlay_win PUBLIC ts_overlay_reading ts_reading_amounts_win ts_reading_tooltips_win ts_reading_cards_win
    ts_reading_seats)
endif()

if(WIN32)
  ts_add_gtest(NAME overlay_reading_win_tests DESKTOP
    SOURCES tests/reading_loop_win_test.cpp
    LIBS ts_overlay_win ts_tablesim_driver_win)
endif()
