# The hand scorer against the plain reference scorer on random seven-card hands.
add_executable(bench_scorer scorer_bench.cpp)
target_link_libraries(bench_scorer PRIVATE ts_scorer ts_scorer_reference benchmark::benchmark)
