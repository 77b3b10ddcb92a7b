# The post-flop refresh against the scorer calls it makes.
add_executable(bench_postflop postflop_bench.cpp)
target_link_libraries(bench_postflop PRIVATE ts_engine_analysis benchmark::benchmark)
