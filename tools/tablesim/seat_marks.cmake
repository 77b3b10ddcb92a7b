# The seat, dealer and call marks the simulated clients paint (portable data,
# shared with the reading tests).
add_library(ts_tablesim_seats STATIC seat_marks.cpp)
target_include_directories(ts_tablesim_seats PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(ts_tablesim_seats PUBLIC ts_reading_seats)

if(WIN32)
  target_link_libraries(tablesim PRIVATE ts_tablesim_seats)
endif()
