# The poker engine's portable core: cards, hand scores and texts, starting-hand
# tables, the refresh cycle, advice and outs, and the seams it writes through.
add_library(ts_engine_core STATIC
  cards.cpp
  engine_view.cpp
)
target_include_directories(ts_engine_core PUBLIC ${PROJECT_SOURCE_DIR})

ts_add_gtest(NAME engine_core_tests
  SOURCES tests/cards_test.cpp tests/engine_view_test.cpp
  LIBS ts_engine_core)
