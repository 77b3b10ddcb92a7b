# The hand scorer: ScoreC as a static library for in-tree programs and tests,
# and as the shared library Corvlib (Corvlib.dll / libCorvlib.so).
set(ts_scorer_sources ${CMAKE_CURRENT_SOURCE_DIR}/hand_score.cpp ${CMAKE_CURRENT_SOURCE_DIR}/corvlib.cpp)
# The seven-card score table is filled by the compiler, which takes more
# steps than its default limit allows.
set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/hand_score.cpp PROPERTIES
  COMPILE_OPTIONS -fconstexpr-ops-limit=2000000000)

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

# The reference scorer and the exhaustive comparisons with it run millions of
# hands: they keep the optimised build that other test code goes without.
set_source_files_properties(tests/reference_scorer.cpp tests/scorer_differential_test.cpp
  tests/scorer_all_seven_test.cpp PROPERTIES TS_TEST_OPTIMISED ON)
add_library(ts_scorer_reference STATIC tests/reference_scorer.cpp)
target_include_directories(ts_scorer_reference PUBLIC ${PROJECT_SOURCE_DIR})

ts_add_gtest(NAME scorer_examples_tests SOURCES tests/scorer_examples_test.cpp
  LIBS ts_scorer ts_scorer_reference)
ts_add_gtest(NAME scorer_differential_tests SHARDS 4 SOURCES tests/scorer_differential_test.cpp
  LIBS ts_scorer ts_scorer_reference)
ts_add_gtest(NAME scorer_all_seven_tests SOURCES tests/scorer_all_seven_test.cpp
  LIBS ts_scorer ts_scorer_reference LABELS long)

# The main program's binding: through Corvlib.dll on Windows, linked natively.
if(WIN32)
  add_library(ts_scorer_loader STATIC scorer_loader_win.cpp)
  target_link_libraries(ts_scorer_loader PUBLIC ts_platform_win user32)
  # Programs linked with the loader need the DLL beside them.
  add_dependencies(ts_scorer_loader Corvlib)
else()
  add_library(ts_scorer_loader STATIC scorer_loader.cpp)
  target_link_libraries(ts_scorer_loader PUBLIC ts_scorer)
endif()
target_include_directories(ts_scorer_loader PUBLIC ${PROJECT_SOURCE_DIR})

if(WIN32 AND TS_TESTS)
  add_library(corvlib_fake_no_entry SHARED tests/fake_corvlib_win.cpp)
  target_compile_definitions(corvlib_fake_no_entry PRIVATE TS_FAKE_NO_ENTRY)
  add_library(corvlib_fake_planted SHARED tests/fake_corvlib_win.cpp)
  set_target_properties(corvlib_fake_no_entry corvlib_fake_planted PROPERTIES PREFIX "")
  add_executable(scorer_loader_probe tests/scorer_loader_probe_win.cpp)
  target_link_libraries(scorer_loader_probe PRIVATE ts_scorer_loader)
  ts_add_gtest(NAME scorer_loader_win_tests SOURCES tests/scorer_loader_win_test.cpp
    LIBS ts_scorer_loader version)
  add_dependencies(scorer_loader_win_tests Corvlib corvlib_fake_no_entry corvlib_fake_planted scorer_loader_probe)
elseif(TS_TESTS)
  ts_add_gtest(NAME corvlib_so_tests SOURCES tests/corvlib_so_test.cpp LIBS ts_scorer ${CMAKE_DL_LIBS})
  add_dependencies(corvlib_so_tests Corvlib)
endif()
