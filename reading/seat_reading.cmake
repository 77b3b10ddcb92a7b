# Table reading, part 2b: seats holding cards, the dealer button and the band
# of the amount to call.
add_library(ts_reading_seats STATIC seat_cards.cpp dealer_button.cpp text_band.cpp)
target_include_directories(ts_reading_seats PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(ts_reading_seats PUBLIC ts_reading_cards)

ts_add_gtest(NAME reading_seats_tests
  SOURCES tests/seat_cards_test.cpp tests/dealer_button_test.cpp tests/text_band_test.cpp
  LIBS ts_reading_seats ts_tablesim_seats)
