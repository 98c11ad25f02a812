# Run after a test program is linked: lists its cases and writes one ctest
# test per suite (PROGRAM.Suite, running --gtest_filter=Suite.*) to OUT.
# A process per suite rather than per case: starting a test program (its
# libraries, the application object, fonts) costs more than most cases.
#   PROGRAM   the test program
#   OUT       the ctest file written
#   WORKDIR   where the tests run
#   ENGINE_ENVIRONMENT  optional: an ENVIRONMENT_MODIFICATION entry for the
#             suites named *EngineTest (those that open the real web engine)
cmake_minimum_required(VERSION 3.25)
get_filename_component(program_name "${PROGRAM}" NAME)
execute_process(COMMAND "${PROGRAM}" --gtest_list_tests WORKING_DIRECTORY "${WORKDIR}" TIMEOUT 60
                OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${program_name} --gtest_list_tests failed (${result}):\n${listing}\n${errors}")
endif()

# The listing: "Suite." (or "Prefix/Suite.  # TypeParam = ...") then its
# cases, each indented.
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites)
set(suite "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    set(suite "${CMAKE_MATCH_1}")
    list(APPEND suites "${suite}")
    set(cases_${suite} 0)
  elseif(line MATCHES "^  [^ ]" AND NOT suite STREQUAL "")
    math(EXPR cases_${suite} "${cases_${suite}} + 1")
  endif()
endforeach()
if(NOT suites)
  message(FATAL_ERROR "${program_name} lists no test suite:\n${listing}")
endif()

set(script "")
foreach(suite IN LISTS suites)
  set(name "${program_name}.${suite}")
  set(environment "")
  if(DEFINED ENGINE_ENVIRONMENT AND suite MATCHES "EngineTest$")
    set(environment " ENVIRONMENT_MODIFICATION [==[${ENGINE_ENVIRONMENT}]==]")
  endif()
  # The larger suites start first when ctest has no times of its own yet.
  string(APPEND script "add_test([==[${name}]==] [==[${PROGRAM}]==] [==[--gtest_filter=${suite}.*]==])\n"
         "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKDIR}]==]"
         " ENVIRONMENT QT_QPA_PLATFORM=offscreen COST ${cases_${suite}}${environment})\n")
endforeach()
file(WRITE "${OUT}" "${script}")
