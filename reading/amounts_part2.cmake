# The pot reader and the amount-to-call reader: dispatchers by client family
# over the amount readers, behind one env of the texts and windows they need.
add_library(ts_reading_pot_call STATIC amount_read_env.cpp pot_reader.cpp amount_to_call.cpp)
target_include_directories(ts_reading_pot_call PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(ts_reading_pot_call PUBLIC ts_reading_amounts ts_reading_seats ts_reading_tooltips)

ts_add_gtest(NAME reading_pot_call_tests
  SOURCES tests/pot_reader_test.cpp tests/amount_to_call_test.cpp
  LIBS ts_reading_pot_call)

if(WIN32)
  add_library(ts_reading_pot_call_win STATIC amount_buttons_win.cpp)
  target_link_libraries(ts_reading_pot_call_win PUBLIC ts_reading_pot_call ts_reading_windows_win user32)
endif()
