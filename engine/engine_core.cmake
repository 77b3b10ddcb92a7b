# The poker engine's portable core: cards, hand scores and texts, starting-hand
# tables, the options, the refresh cycle, advice and outs, and the seams it
# writes through. ScoreHand reaches ScoreC through the scorer's loader (the DLL
# beside the program on Windows, linked directly natively).
add_library(ts_engine_core STATIC
  advice.cpp
  cards.cpp
  engine_view.cpp
  hand.cpp
  hole_data.cpp
  hole_tables.cpp
  options.cpp
  outs.cpp
  paced_yield.cpp
  refresh.cpp
  score_hand.cpp
)
target_include_directories(ts_engine_core PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(ts_engine_core PUBLIC ts_services_language ts_platform_core ts_scorer_loader)

set(ts_engine_core_tests
  tests/advice_test.cpp
  tests/cards_test.cpp
  tests/engine_view_test.cpp
  tests/hand_text_test.cpp
  tests/hole_tables_test.cpp
  tests/options_test.cpp
  tests/outs_test.cpp
  tests/paced_yield_test.cpp
  tests/refresh_test.cpp
  tests/score_hand_test.cpp
  tests/system_seams_test.cpp)

# The Windows edge of the seams: system tick count and decimal separator.
if(WIN32)
  target_sources(ts_engine_core PRIVATE system_seams_win.cpp)
  target_link_libraries(ts_engine_core PUBLIC kernel32)
  list(APPEND ts_engine_core_tests tests/system_seams_win_test.cpp)
endif()

ts_add_gtest(NAME engine_core_tests SOURCES ${ts_engine_core_tests} LIBS ts_engine_core)
