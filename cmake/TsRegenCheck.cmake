# Runs a generator (under EMULATOR, in the working folder) into OUT and fails
# unless OUT equals EXPECTED byte for byte. See ts_add_regen_check.
file(REMOVE ${OUT})
execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${ARGS} ${OUT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} failed (${rc})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT} ${EXPECTED} RESULT_VARIABLE same)
if(NOT same EQUAL 0)
  execute_process(COMMAND diff -u ${EXPECTED} ${OUT})
  message(FATAL_ERROR "${EXPECTED} is not what its generator makes now (the generator's output is ${OUT})")
endif()
