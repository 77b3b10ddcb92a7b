# The pot reader and the amount-to-call reader: dispatchers by client family
# over the amount readers, behind one env of the texts and windows they need.
add_library(ts_reading_pot_call STATIC amount_read_env.cpp pot_reader.cpp amount_to_call.cpp pot_call_area.cpp)
target_include_directories(ts_reading_pot_call PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(ts_reading_pot_call PUBLIC ts_reading_amounts ts_reading_seats ts_reading_tooltips)

ts_add_gtest(NAME reading_pot_call_tests
  SOURCES tests/pot_reader_test.cpp tests/amount_to_call_test.cpp
  LIBS ts_reading_pot_call)

if(WIN32)
  add_library(ts_reading_pot_call_win STATIC amount_buttons_win.cpp)
  target_link_libraries(ts_reading_pot_call_win PUBLIC ts_reading_pot_call ts_reading_windows_win user32)
endif()

if(WIN32 AND TS_TESTS)
  # Against the simulated client in another process; the cases share the screen.
  ts_desktop_gtest(reading_pot_call_win_tests SOURCES tests/pot_call_sim_win_test.cpp
    LIBS ts_reading_pot_call_win ts_reading_win ts_tablesim_driver_win gdi32 user32)
  add_dependencies(reading_pot_call_win_tests tablesim)
endif()
