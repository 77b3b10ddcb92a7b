# Amounts read from pixels (amount fields, the pot by glyphs, the seat-bet
# sum), from tooltips and child controls, and one capture per reading tick.
add_library(ts_reading_amounts STATIC amount_state.cpp amount_field.cpp amount_texts.cpp captured_area.cpp read_areas.cpp)
target_include_directories(ts_reading_amounts PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(ts_reading_amounts PUBLIC ts_reading_amount ts_reading_tooltips ts_reading_core ts_platform_core)

ts_add_gtest(NAME reading_amounts_tests
  SOURCES tests/amount_field_test.cpp tests/amount_texts_test.cpp tests/captured_area_test.cpp tests/read_areas_test.cpp
  LIBS ts_reading_amounts)

if(WIN32)
  add_library(ts_reading_amounts_win STATIC amount_controls_win.cpp)
  target_link_libraries(ts_reading_amounts_win PUBLIC ts_reading_amounts ts_reading_windows_win user32)
endif()

if(WIN32 AND TS_TESTS)
  ts_desktop_gtest(reading_amounts_win_tests SOURCES tests/amount_controls_win_test.cpp
    tests/amount_sim_win_test.cpp tests/amount_places_win_test.cpp
    LIBS ts_reading_amounts_win ts_reading_win ts_reading_tooltips_win ts_tablesim_driver_win gdi32 user32)
endif()
