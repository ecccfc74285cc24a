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

# Every test program: the test support's headers come precompiled from qel_test_pch
# (tests/support), and in an optimised build the test code itself is compiled without
# optimisation, since most of its cost is the compiler's; the code under test keeps its own.
function(qel_test_code target)
  target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-O0>)
  if(CCACHE_PROGRAM)
    # ccache caches a compile that uses a precompiled header only with this sloppiness.
    set_target_properties(${target} PROPERTIES
      CXX_COMPILER_LAUNCHER "env;CCACHE_SLOPPINESS=pch_defines,time_macros;${CCACHE_PROGRAM}")
  endif()
endfunction()
function(qel_test_program target)
  qel_test_code(${target})
  target_precompile_headers(${target} REUSE_FROM qel_test_pch)
endfunction()

# What a test target runs besides its own program: qelhost for its scenario, and every module
# library that the scenario loads or that its tests name. Resolved once every module is declared
# (qel_test_dependencies), so that building <module>_tests alone is enough for ctest -R '^<module>\.'.
function(qel_record_test_needs target)
  cmake_parse_arguments(ARG "" "SCENARIO_TEXT" "SOURCES" ${ARGN})
  set(names)
  if(ARG_SCENARIO_TEXT)
    set(text "${${ARG_SCENARIO_TEXT}}")
    # Every element's module, and the "modules" list.
    string(REGEX MATCHALL "\"module\"[ \t\r\n]*:[ \t\r\n]*\"[A-Za-z0-9_]+\"" found "${text}")
    string(FIND "${text}" "\"modules\"" at)
    if(at GREATER -1)
      string(SUBSTRING "${text}" ${at} -1 rest)
      string(FIND "${rest}" "]" close)
      math(EXPR length "${close} - 9")
      string(SUBSTRING "${rest}" 9 ${length} list)
      string(REGEX MATCHALL "\"[A-Za-z0-9_]+\"" more "${list}")
      list(APPEND found ${more})
    endif()
    list(APPEND names qelhost)
  endif()
  foreach(file IN LISTS ARG_SOURCES)
    file(STRINGS ${file} lines REGEX "\"[A-Za-z_][A-Za-z0-9_]*\"")
    string(REGEX MATCHALL "\"[A-Za-z_][A-Za-z0-9_]*\"" more "${lines}")
    list(APPEND found ${more})
  endforeach()
  foreach(m IN LISTS found)
    string(REGEX REPLACE ".*\"([A-Za-z0-9_]+)\"$" "\\1" m "${m}")
    list(APPEND names ${m})
  endforeach()
  list(REMOVE_DUPLICATES names)
  set_property(TARGET ${target} APPEND PROPERTY QEL_TEST_NEEDS ${names})
  set_property(GLOBAL APPEND PROPERTY QEL_TEST_TARGETS ${target})
endfunction()

# Called once at the end of the top-level list: a name that is a module library (or qelhost)
# becomes a dependency of the test target that needs it.
function(qel_test_dependencies)
  get_property(targets GLOBAL PROPERTY QEL_TEST_TARGETS)
  list(REMOVE_DUPLICATES targets)
  get_property(modules GLOBAL PROPERTY QEL_MODULE_LIBRARIES)
  list(APPEND modules qelhost)
  foreach(target IN LISTS targets)
    get_property(needs TARGET ${target} PROPERTY QEL_TEST_NEEDS)
    set(deps)
    foreach(m IN LISTS needs)
      if(m IN_LIST modules)
        list(APPEND deps ${m})
      endif()
    endforeach()
    if(deps)
      add_dependencies(${target} ${deps})
    endif()
  endforeach()
endfunction()

# A scenario is run once as <test>.scenario, twice more as <test>.replay, which passes only
# when both runs write the same JSON trace, and once as <test>.trace, which passes only when the
# run prints the trace stored in <trace> (scripts/rewrite-traces.py writes it anew).
function(qel_scenario_tests test scenario trace)
  add_test(NAME ${test}.scenario
    COMMAND qelhost --modules ${QEL_MODULE_DIR} ${scenario})
  add_test(NAME ${test}.replay
    COMMAND ${CMAKE_COMMAND} -DQELHOST=$<TARGET_FILE:qelhost> -DMODULES=${QEL_MODULE_DIR} -DSCENARIO=${scenario}
            -DOUT=${CMAKE_CURRENT_BINARY_DIR}/${test}.replay -P ${PROJECT_SOURCE_DIR}/cmake/ReplayCheck.cmake)
  add_test(NAME ${test}.trace
    COMMAND ${CMAKE_COMMAND} -DQELHOST=$<TARGET_FILE:qelhost> -DMODULES=${QEL_MODULE_DIR} -DSCENARIO=${scenario}
            -DSTORED=${trace} -DOUT=${CMAKE_CURRENT_BINARY_DIR}/${test}.trace.txt
            -P ${PROJECT_SOURCE_DIR}/cmake/TraceCheck.cmake)
  set_property(GLOBAL APPEND PROPERTY QEL_STORED_TRACES "${test}=${trace}")
endfunction()

# The files below modules/ whose code a build runs: its own directory's sources, the headers they
# include from modules/shared or from a base module's directory (followed through the headers
# those include), and the same of every base module it derives from. Each becomes a label of the
# build's tests, as its path below modules/, so that `ctest -L room_exit.h` runs every module
# that holds the shared file and the mutation runner knows whom a changed file concerns.
function(qel_module_holds out name dir)
  set(search ${dir})
  get_property(base GLOBAL PROPERTY QEL_MODULE_BASE_${name})
  while(base)
    get_property(base_dir GLOBAL PROPERTY QEL_MODULE_SOURCE_${base})
    if(base_dir)
      list(APPEND search ${base_dir})
    endif()
    get_property(base GLOBAL PROPERTY QEL_MODULE_BASE_${base})
  endwhile()
  set(files)
  foreach(d IN LISTS search)
    file(GLOB own ${d}/*.cpp ${d}/*.h)
    list(APPEND files ${own})
  endforeach()
  qel_files_hold(held "${files}" "${search}")
  set(${out} ${held} PARENT_SCOPE)
endfunction()

# The files below modules/ among <files> and the headers they include, directly or through other
# headers, from their own directory, modules/shared or one of <search>.
function(qel_files_hold out files search)
  set(queue ${files})
  set(seen ${files})
  while(queue)
    list(POP_FRONT queue file)
    string(MD5 key "${file}")
    get_property(known GLOBAL PROPERTY QEL_INCLUDES_${key} SET)
    if(NOT known)
      file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
      set(names)
      foreach(line IN LISTS lines)
        string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" inc "${line}")
        list(APPEND names ${inc})
      endforeach()
      set_property(GLOBAL PROPERTY QEL_INCLUDES_${key} ${names})
    endif()
    get_property(names GLOBAL PROPERTY QEL_INCLUDES_${key})
    get_filename_component(file_dir ${file} DIRECTORY)
    foreach(inc IN LISTS names)
      foreach(d IN ITEMS ${file_dir} ${PROJECT_SOURCE_DIR}/modules/shared ${search})
        if(EXISTS ${d}/${inc})
          get_filename_component(found ${d}/${inc} ABSOLUTE)
          if(NOT found IN_LIST seen)
            list(APPEND seen ${found})
            list(APPEND queue ${found})
          endif()
          break()
        endif()
      endforeach()
    endforeach()
  endwhile()
  set(held)
  foreach(file IN LISTS seen)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/modules ${file})
    if(NOT rel MATCHES "^\\.\\./")
      list(APPEND held ${rel})
    endif()
  endforeach()
  list(SORT held)
  set(${out} ${held} PARENT_SCOPE)
endfunction()

# Labels every test of a gtest program with the files it holds, once its tests are discovered.
function(qel_label_test_program target labels)
  if(NOT labels)
    return()
  endif()
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}_labels.cmake)
  file(WRITE ${script}
    "if(DEFINED ${target}_TESTS)\n  set_tests_properties(\${${target}_TESTS} PROPERTIES LABELS \"${labels}\")\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()

function(qel_library_frame target)
  set_target_properties(${target} PROPERTIES PREFIX "")
  target_link_libraries(${target} PUBLIC qel_runtime)
endfunction()

function(qel_module_at name dir)
  cmake_parse_arguments(ARG "SHARED_TESTS" "BASE;SCENARIO" "DEFINITIONS;SCENARIO_NAMES" ${ARGN})
  get_filename_component(source_name ${dir} NAME)
  set_property(GLOBAL PROPERTY QEL_MODULE_SOURCE_${name} ${dir})
  set_property(GLOBAL PROPERTY QEL_MODULE_BASE_${name} ${ARG_BASE})
  qel_module_holds(holds ${name} ${dir})
  set_property(GLOBAL PROPERTY QEL_MODULE_HOLDS_${name} ${holds})
  set(program "")
  set(scenario "")
  # The build's names and constants: private to the build, so a module derived from it keeps its own.
  set(build_definitions QEL_MODULE_NAME=${name} QEL_MODULE_CLASS=C${name} ${ARG_DEFINITIONS})
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_library(${name} SHARED ${sources})
  qel_library_frame(${name})
  set_property(GLOBAL APPEND PROPERTY QEL_MODULE_LIBRARIES ${name})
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
    set(program ${source_name})
    # The build's own test target: the program that drives it, and what its scenario runs.
    add_custom_target(${name}_tests)
    add_dependencies(${name}_tests ${name} ${source_name}_tests)
  elseif(tests)
    add_executable(${name}_tests ${tests})
    target_compile_definitions(${name}_tests PRIVATE ${build_definitions})
    target_link_libraries(${name}_tests PRIVATE ${name} qel_testhost GTest::gmock_main)
    qel_test_program(${name}_tests)
    add_dependencies(${name}_tests ${name})
    qel_record_test_needs(${name}_tests SOURCES ${tests})
    set_property(TARGET ${name}_tests PROPERTY QEL_TESTED_BUILDS ${name})
    set(builds_dir ${CMAKE_CURRENT_BINARY_DIR}/${name}_tests_builds)
    file(GENERATE OUTPUT ${builds_dir}/qel_tested_builds.h CONTENT
      "#pragma once\n// The builds this test program drives: its own, then those that share its tests.\n#define QEL_TESTED_BUILDS \"$<JOIN:$<TARGET_PROPERTY:${name}_tests,QEL_TESTED_BUILDS>,\"$<COMMA> \">\"\n")
    target_include_directories(${name}_tests PRIVATE ${builds_dir})
    gtest_discover_tests(${name}_tests
      DISCOVERY_TIMEOUT 60
      TEST_PREFIX "${name}."
      PROPERTIES ENVIRONMENT "QEL_LIBRARY_PATH=${QEL_MODULE_DIR};QEL_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
    qel_label_test_program(${name}_tests "${holds}")
    set(program ${name})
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
    else()
      file(READ ${scenario} text)
    endif()
    qel_scenario_tests(${name} ${scenario} ${dir}/${name}.trace)
    if(holds)
      set_tests_properties(${name}.scenario ${name}.replay ${name}.trace PROPERTIES LABELS "${holds}")
    endif()
    if(NOT TARGET ${name}_tests)
      add_custom_target(${name}_tests)
      add_dependencies(${name}_tests ${name})
    endif()
    qel_record_test_needs(${name}_tests SCENARIO_TEXT text)
  endif()
  set(trace "")
  if(scenario)
    set(trace ${dir}/${name}.trace)
  endif()
  set(target "")
  if(TARGET ${name}_tests)
    set(target ${name}_tests)
  endif()
  qel_index_build(${name} "${dir}" "${ARG_BASE}" "${program}" "${target}" "${scenario}" "${trace}" "${holds}")
endfunction()

# One entry of the build index (qel_write_build_index): a build, or a test program of its own
# (the shared routines' tests) with the files it holds.
function(qel_index_build name source base tests target scenario trace holds)
  set(entry "{\"name\": \"${name}\", \"source\": \"${source}\", \"base\": \"${base}\"")
  string(APPEND entry ", \"tests\": \"${tests}\", \"target\": \"${target}\"")
  if(scenario)
    string(APPEND entry ", \"scenario\": \"${scenario}\", \"trace\": \"${trace}\"")
  endif()
  list(JOIN holds "\", \"" quoted)
  if(holds)
    set(quoted "\"${quoted}\"")
  endif()
  string(APPEND entry ", \"holds\": [${quoted}]}")
  set_property(GLOBAL APPEND_STRING PROPERTY QEL_BUILD_INDEX "${entry}\n")
endfunction()

# build/<preset>/qel_builds.json: one line per module build (its name, source directory, base,
# test program, scenario, stored trace and the files it holds), read by the scripts that rewrite
# traces and run mutants.
function(qel_write_build_index)
  get_property(index GLOBAL PROPERTY QEL_BUILD_INDEX)
  string(STRIP "${index}" index)
  string(REPLACE "\n" ",\n " index "${index}")
  file(WRITE ${CMAKE_BINARY_DIR}/qel_builds.json "[${index}]\n")
endfunction()

function(qel_module name)
  cmake_parse_arguments(ARG "" "SOURCE" "" ${ARGN})
  if(NOT ARG_SOURCE)
    set(ARG_SOURCE ${name})
  endif()
  qel_module_at(${name} ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_SOURCE} ${ARG_UNPARSED_ARGUMENTS})
  set_property(GLOBAL APPEND PROPERTY QEL_WORLD_MODULES ${name})
endfunction()
