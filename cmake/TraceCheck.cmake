# cmake -DQELHOST=... -DMODULES=... -DSCENARIO=... -DSTORED=<trace> -DOUT=<file> -P TraceCheck.cmake
#
# Runs a scenario through qelhost and fails, with a diff, unless it prints the stored trace line
# for line. With QEL_TRACE_REWRITE=1 in the environment it stores what the run printed instead
# (scripts/rewrite-traces.py sets it).
foreach(var QELHOST MODULES SCENARIO STORED OUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "TraceCheck: ${var} is not set")
  endif()
endforeach()
file(REMOVE "${OUT}")
execute_process(COMMAND "${QELHOST}" --modules "${MODULES}" "${SCENARIO}"
                OUTPUT_FILE "${OUT}" ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${SCENARIO} ended with ${status}: ${errors}")
endif()
if("$ENV{QEL_TRACE_REWRITE}" STREQUAL "1")
  file(COPY_FILE "${OUT}" "${STORED}" ONLY_IF_DIFFERENT)
  message(STATUS "stored ${STORED}")
  return()
endif()
if(NOT EXISTS "${STORED}")
  message(FATAL_ERROR "no stored trace ${STORED}: read the run's trace (${OUT}) against what the module "
                      "should do, then store it with scripts/rewrite-traces.py")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${STORED}" "${OUT}" RESULT_VARIABLE differ)
if(differ EQUAL 0)
  return()
endif()
# The diff goes to the test's output as diff prints it; a changed timing early in a long trace
# can move thousands of lines, so only the first of them are shown.
set(limit 400)
execute_process(COMMAND diff -u --label "stored ${STORED}" --label "this run ${OUT}" "${STORED}" "${OUT}"
                COMMAND head -n ${limit})
execute_process(COMMAND diff -u "${STORED}" "${OUT}" COMMAND wc -l OUTPUT_VARIABLE lines
                OUTPUT_STRIP_TRAILING_WHITESPACE)
if(lines GREATER limit)
  execute_process(COMMAND echo "... the diff goes on: diff -u ${STORED} ${OUT}")
endif()
message(FATAL_ERROR "The trace of ${SCENARIO} changed. Read the change against what the module "
                    "should do; if it is right, store it with scripts/rewrite-traces.py and commit it "
                    "with the change.")
