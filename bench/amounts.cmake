# Ten seats' bets, and the whole amounts tick (bets, pot and amount to call),
# one by one against one capture per tick.
if(TARGET ts_reading_amounts)
  add_executable(bench_amounts amounts_bench.cpp)
  target_link_libraries(bench_amounts PRIVATE ts_reading_amounts benchmark::benchmark)
endif()
