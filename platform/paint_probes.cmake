# Paint probes: how a test in another process knows that a window's paint
# reached the screen (paint_probes.h). The simulated client and the overlay's
# test hook name the probes; the test side reads them back.
add_library(ts_platform_paint_probes STATIC paint_probes.cpp)
target_include_directories(ts_platform_paint_probes PUBLIC ${PROJECT_SOURCE_DIR})
ts_add_gtest(NAME platform_paint_probes_tests SOURCES tests/paint_probes_test.cpp LIBS ts_platform_paint_probes)

if(WIN32)
  add_library(ts_platform_paint_probes_win STATIC paint_probes_win.cpp)
  target_link_libraries(ts_platform_paint_probes_win PUBLIC ts_platform_paint_probes ts_platform_core)
endif()
