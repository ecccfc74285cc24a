# qel_module(<name> [BASE <base module or base stand-in>] [SOURCE <directory>] [DEFINITIONS <NAME=value>...]
#            [SCENARIO <file> [SCENARIO_NAMES <module>=<module>...]] [SHARED_TESTS])
#
# One line adds a logic module: modules/<name>/ holds <name>.h and its sources; tests under
# modules/<name>/tests/ become one test program run by ctest. The library carries no "lib"
# prefix so that the engine's name for it resolves directly; its scenario.json is run by ctest.
#
# One script built under several names: SOURCE builds modules/<directory>/ (sources, tests and
# scenario) once more as the module <name>. Every build's sources and tests see its own names,
# QEL_MODULE_NAME (<name>) and QEL_MODULE_CLASS (C<name>), and the constants in DEFINITIONS;
# its scenario is the directory's with the directory's module name replaced by <name>. A build
# whose scene differs runs another file of the directory (SCENARIO), in which the modules named
# in SCENARIO_NAMES are replaced as well (the build's own builds of other scripts).
#
# Builds that differ only in constants need not compile the directory's tests once each: with
# SHARED_TESTS a build has no test program of its own, and the test program of the directory's
# own build drives it by name. That program is built after every build it drives and reads
# their names, its own first, as QEL_TESTED_BUILDS from "qel_tested_builds.h".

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
  cmake_parse_arguments(ARG "SHARED_TESTS" "BASE;SCENARIO" "DEFINITIONS;SCENARIO_NAMES" ${ARGN})
  get_filename_component(source_name ${dir} NAME)
  # The build's names and constants: private to the build, so a module derived from it keeps its own.
  set(build_definitions QEL_MODULE_NAME=${name} QEL_MODULE_CLASS=C${name} ${ARG_DEFINITIONS})
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_library(${name} SHARED ${sources})
  qel_library_frame(${name})
  target_compile_definitions(${name} PRIVATE ${build_definitions})
  target_include_directories(${name} PUBLIC ${dir} ${PROJECT_SOURCE_DIR}/modules/shared)
  if(ARG_BASE)
    target_link_libraries(${name} PUBLIC ${ARG_BASE})
  endif()
  if(TARGET QellogLPI)
    add_dependencies(${name} QellogLPI)
  endif()
  file(GLOB tests CONFIGURE_DEPENDS ${dir}/tests/*.cpp)
  if(tests AND ARG_SHARED_TESTS)
    if(NOT TARGET ${source_name}_tests)
      message(FATAL_ERROR "qel_module(${name}): SHARED_TESTS needs the build ${source_name}, with its tests, first")
    endif()
    add_dependencies(${source_name}_tests ${name})
    set_property(TARGET ${source_name}_tests APPEND PROPERTY QEL_TESTED_BUILDS ${name})
  elseif(tests)
    add_executable(${name}_tests ${tests})
    target_compile_definitions(${name}_tests PRIVATE ${build_definitions})
    target_link_libraries(${name}_tests PRIVATE ${name} qel_testhost GTest::gmock_main)
    add_dependencies(${name}_tests ${name})
    set_property(TARGET ${name}_tests PROPERTY QEL_TESTED_BUILDS ${name})
    set(builds_dir ${CMAKE_CURRENT_BINARY_DIR}/${name}_tests_builds)
    file(GENERATE OUTPUT ${builds_dir}/qel_tested_builds.h CONTENT
      "#pragma once\n// The builds this test program drives: its own, then those that share its tests.\n#define QEL_TESTED_BUILDS \"$<JOIN:$<TARGET_PROPERTY:${name}_tests,QEL_TESTED_BUILDS>,\"$<COMMA> \">\"\n")
    target_include_directories(${name}_tests PRIVATE ${builds_dir})
    gtest_discover_tests(${name}_tests
      DISCOVERY_TIMEOUT 60
      TEST_PREFIX "${name}."
      PROPERTIES ENVIRONMENT "QEL_LIBRARY_PATH=${QEL_MODULE_DIR};QEL_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  endif()
  set(scenario_file scenario.json)
  if(ARG_SCENARIO)
    set(scenario_file ${ARG_SCENARIO})
    if(NOT EXISTS ${dir}/${scenario_file})
      message(FATAL_ERROR "qel_module(${name}): no scenario ${dir}/${scenario_file}")
    endif()
  endif()
  if(EXISTS ${dir}/${scenario_file})
    set(scenario ${dir}/${scenario_file})
    if(NOT source_name STREQUAL name OR ARG_SCENARIO_NAMES)
      # Another build of the directory: the scenario run on this build's libraries.
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${scenario})
      file(READ ${scenario} text)
      string(REPLACE "\"${source_name}\"" "\"${name}\"" text "${text}")
      foreach(pair IN LISTS ARG_SCENARIO_NAMES)
        if(NOT pair MATCHES "^([^=]+)=([^=]+)$")
          message(FATAL_ERROR "qel_module(${name}): SCENARIO_NAMES takes <module>=<module>, not ${pair}")
        endif()
        string(REPLACE "\"${CMAKE_MATCH_1}\"" "\"${CMAKE_MATCH_2}\"" text "${text}")
      endforeach()
      set(scenario ${CMAKE_CURRENT_BINARY_DIR}/${name}/scenario.json)
      file(GENERATE OUTPUT ${scenario} CONTENT "${text}")
    endif()
    qel_scenario_tests(${name} ${scenario})
  endif()
endfunction()

function(qel_module name)
  cmake_parse_arguments(ARG "" "SOURCE" "" ${ARGN})
  if(NOT ARG_SOURCE)
    set(ARG_SOURCE ${name})
  endif()
  qel_module_at(${name} ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_SOURCE} ${ARG_UNPARSED_ARGUMENTS})
endfunction()
