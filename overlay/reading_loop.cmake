# The table-reading loop and its amounts step: portable code over small
# interfaces, tested natively against fakes; the Windows adapters join the
# overlay's forms.
add_library(ts_overlay_reading STATIC auto_watcher.cpp amounts_step.cpp)
target_include_directories(ts_overlay_reading PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(ts_overlay_reading PUBLIC ts_engine_core ts_reading_core ts_platform_core)

ts_add_gtest(NAME overlay_reading_tests
  SOURCES tests/auto_watcher_test.cpp tests/amounts_step_test.cpp
  LIBS ts_overlay_reading)
