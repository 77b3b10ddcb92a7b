# The engine's odds: best possible hand and category flags, the pre-flop step
# with its hand-odds chart, and the post-flop analysis with its simulation.
add_library(ts_engine_analysis STATIC
  best_hand.cpp
  postflop.cpp
  preflop.cpp
  top_holdings.cpp
)
target_link_libraries(ts_engine_analysis PUBLIC ts_engine_core)

ts_add_gtest(NAME engine_analysis_tests
  SOURCES
    tests/best_hand_test.cpp
    tests/preflop_test.cpp
    tests/postflop_test.cpp
  LIBS ts_engine_analysis)
