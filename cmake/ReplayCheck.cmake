# cmake -DQELHOST=... -DMODULES=... -DSCENARIO=... -DOUT=<prefix> -P ReplayCheck.cmake
#
# Runs a scenario twice through qelhost and fails unless both runs wrote the same JSON trace:
# a run must be reproduced call for call.
foreach(var QELHOST MODULES SCENARIO OUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "ReplayCheck: ${var} is not set")
  endif()
endforeach()
foreach(run 1 2)
  set(trace "${OUT}.${run}.json")
  file(REMOVE "${trace}")
  execute_process(COMMAND "${QELHOST}" --quiet --modules "${MODULES}" --json "${trace}" "${SCENARIO}"
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "run ${run} of ${SCENARIO} ended with ${status}")
  endif()
endforeach()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUT}.1.json" "${OUT}.2.json" RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "two runs of ${SCENARIO} wrote different traces: ${OUT}.1.json and ${OUT}.2.json")
endif()
