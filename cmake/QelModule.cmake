# qel_module(<name> [BASE <base module or base stand-in>])
#
# One line adds a logic module: modules/<name>/ holds <name>.h and its sources; tests under
# modules/<name>/tests/ become one test program run by ctest. The library carries no "lib"
# prefix so that the engine's name for it resolves directly; its scenario.json is run by ctest.

# A scenario is run once as <test>.scenario and twice more as <test>.replay, which passes only
# when both runs write the same JSON trace.
function(qel_scenario_tests test scenario)
  add_test(NAME ${test}.scenario
    COMMAND qelhost --modules ${QEL_MODULE_DIR} ${scenario})
  add_test(NAME ${test}.replay
    COMMAND ${CMAKE_COMMAND} -DQELHOST=$<TARGET_FILE:qelhost> -DMODULES=${QEL_MODULE_DIR} -DSCENARIO=${scenario}
            -DOUT=${CMAKE_CURRENT_BINARY_DIR}/${test}.replay -P ${PROJECT_SOURCE_DIR}/cmake/ReplayCheck.cmake)
endfunction()

function(qel_library_frame target)
  set_target_properties(${target} PROPERTIES PREFIX "")
  target_link_libraries(${target} PUBLIC qel_runtime)
endfunction()

function(qel_module_at name dir)
  cmake_parse_arguments(ARG "" "BASE" "" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_library(${name} SHARED ${sources})
  qel_library_frame(${name})
  target_include_directories(${name} PUBLIC ${dir} ${PROJECT_SOURCE_DIR}/modules/shared)
  if(ARG_BASE)
    target_link_libraries(${name} PUBLIC ${ARG_BASE})
  endif()
  if(TARGET QellogLPI)
    add_dependencies(${name} QellogLPI)
  endif()
  file(GLOB tests CONFIGURE_DEPENDS ${dir}/tests/*.cpp)
  if(tests)
    add_executable(${name}_tests ${tests})
    target_link_libraries(${name}_tests PRIVATE ${name} qel_testhost GTest::gmock_main)
    add_dependencies(${name}_tests ${name})
    gtest_discover_tests(${name}_tests
      DISCOVERY_TIMEOUT 60
      TEST_PREFIX "${name}."
      PROPERTIES ENVIRONMENT "QEL_LIBRARY_PATH=${QEL_MODULE_DIR};QEL_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  endif()
  if(EXISTS ${dir}/scenario.json)
    qel_scenario_tests(${name} ${dir}/scenario.json)
  endif()
endfunction()

function(qel_module name)
  qel_module_at(${name} ${CMAKE_CURRENT_SOURCE_DIR}/${name} ${ARGN})
endfunction()
