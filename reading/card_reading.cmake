# Table reading, part 2a: the table layout and its data file, card reading and
# the card recognisers of every client family.
add_library(ts_reading_cards STATIC table_layout.cpp card_recognisers.cpp card_reading.cpp seats_in_hand.cpp)
target_include_directories(ts_reading_cards PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(ts_reading_cards PUBLIC ts_reading_core ts_reading_windows ts_engine_core ts_platform_core)

# The layout data file ships beside the programs.
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/TableLayouts.txt ${CMAKE_BINARY_DIR}/bin/TableLayouts.txt COPYONLY)

ts_add_gtest(NAME reading_cards_tests
  SOURCES tests/table_layout_test.cpp tests/card_recognisers_test.cpp tests/card_reading_test.cpp
  LIBS ts_reading_cards ts_tablesim_cards)
# The tests exist only where tests are built (not in the benchmark build).
if(TARGET reading_cards_tests)
  target_compile_definitions(reading_cards_tests PRIVATE
    TS_TABLE_LAYOUTS_FILE="${CMAKE_CURRENT_SOURCE_DIR}/TableLayouts.txt")
endif()

if(WIN32)
  add_library(ts_reading_cards_win STATIC card_reading_win.cpp table_layout_win.cpp)
  target_link_libraries(ts_reading_cards_win PUBLIC ts_reading_cards ts_reading_win ts_reading_windows_win ts_platform_win)
endif()

if(WIN32 AND TS_TESTS)
  # Against the simulated client in another process; the cases share the screen.
  add_executable(reading_cards_win_tests tests/card_reading_win_test.cpp tests/table_layout_win_test.cpp)
  target_link_libraries(reading_cards_win_tests PRIVATE ts_reading_cards_win ts_tablesim_cards ts_tablesim_driver_win gdi32
    ${TS_GTEST_LIBS})
  gtest_discover_tests(reading_cards_win_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin PROPERTIES RESOURCE_LOCK ts_desktop)
endif()
