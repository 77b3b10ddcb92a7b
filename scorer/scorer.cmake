# The hand scorer: ScoreC as a static library for in-tree programs and tests,
# and as the shared library Corvlib (Corvlib.dll / libCorvlib.so).
set(ts_scorer_sources ${CMAKE_CURRENT_SOURCE_DIR}/hand_score.cpp ${CMAKE_CURRENT_SOURCE_DIR}/corvlib.cpp)

add_library(ts_scorer STATIC ${ts_scorer_sources})
target_include_directories(ts_scorer PUBLIC ${PROJECT_SOURCE_DIR})

if(WIN32)
  add_library(Corvlib SHARED ${ts_scorer_sources} corvlib_dllmain_win.cpp corvlib.def corvlib.rc)
  # Exactly "Corvlib.dll", with the one undecorated export the .def names.
  set_target_properties(Corvlib PROPERTIES PREFIX "" OUTPUT_NAME Corvlib)
else()
  add_library(Corvlib SHARED ${ts_scorer_sources})
  set_target_properties(Corvlib PROPERTIES OUTPUT_NAME Corvlib C_VISIBILITY_PRESET hidden
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
endif()
target_include_directories(Corvlib PRIVATE ${PROJECT_SOURCE_DIR})

add_library(ts_scorer_reference STATIC tests/reference_scorer.cpp)
target_include_directories(ts_scorer_reference PUBLIC ${PROJECT_SOURCE_DIR})

ts_add_gtest(NAME scorer_examples_tests SOURCES tests/scorer_examples_test.cpp
  LIBS ts_scorer ts_scorer_reference)
ts_add_gtest(NAME scorer_differential_tests SOURCES tests/scorer_differential_test.cpp
  LIBS ts_scorer ts_scorer_reference)
ts_add_gtest(NAME scorer_all_seven_tests SOURCES tests/scorer_all_seven_test.cpp
  LIBS ts_scorer ts_scorer_reference LABELS long)
