# Table reading, part 2b: seats holding cards, the dealer button and the band
# of the amount to call.
add_library(ts_reading_seats STATIC seat_cards.cpp dealer_button.cpp text_band.cpp)
target_include_directories(ts_reading_seats PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(ts_reading_seats PUBLIC ts_reading_cards)

ts_add_gtest(NAME reading_seats_tests
  SOURCES tests/seat_cards_test.cpp tests/dealer_button_test.cpp tests/text_band_test.cpp
  LIBS ts_reading_seats ts_tablesim_seats)

if(WIN32 AND TS_TESTS)
  # Against the simulated client in another process; each case has a desktop
  # of the run to itself.
  add_executable(reading_seats_win_tests tests/seat_reading_win_test.cpp)
  target_link_libraries(reading_seats_win_tests PRIVATE ts_reading_seats ts_reading_cards_win ts_tablesim_driver_win gdi32
    ${TS_GTEST_LIBS})
  add_dependencies(reading_seats_win_tests tablesim)
  gtest_discover_tests(reading_seats_win_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin PROPERTIES ${TS_DESKTOP_TEST_PROPERTIES})
endif()
