# Run after a test program is linked (cmake -P): asks the program for its GoogleTest suites or
# its Qt Test classes and writes one ctest entry for each into OUTPUT, so that ctest -j runs them
# side by side and a new suite or class is an entry without anyone listing it.
# -D PROGRAM=<file> KIND=gtest|qt NAME=<program's name> OUTPUT=<file> CLI=<vardenholt-cli>
#    SOURCE=<source tree>
set(ENV{ASAN_OPTIONS} detect_leaks=0)
if(KIND STREQUAL "gtest")
  execute_process(COMMAND ${PROGRAM} --gtest_list_tests OUTPUT_VARIABLE listing RESULT_VARIABLE result)
else()
  execute_process(COMMAND ${PROGRAM} --classes OUTPUT_VARIABLE listing RESULT_VARIABLE result)
endif()
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${NAME} could not list its tests (${result}):\n${listing}")
endif()

set(environment "VARDENHOLT_CLI=${CLI}" "VARDENHOLT_SOURCE=${SOURCE}")
if(KIND STREQUAL "qt")
  list(PREPEND environment "QT_QPA_PLATFORM=offscreen")
endif()
set(entries "")
set(count 0)
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  if(KIND STREQUAL "gtest")
    # "Suite." (a typed suite adds "  # TypeParam = …"); the tests follow indented.
    if(NOT line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
      continue()
    endif()
    set(group ${CMAKE_MATCH_1})
    set(arguments "--gtest_filter=${group}.*")
  else()
    if(line STREQUAL "")
      continue()
    endif()
    set(group ${line})
    set(arguments "${group}")
  endif()
  string(APPEND entries "add_test([==[${NAME}.${group}]==] [==[${PROGRAM}]==] [==[${arguments}]==])\n"
    "set_tests_properties([==[${NAME}.${group}]==] PROPERTIES LABELS [==[${NAME}]==]"
    " ENVIRONMENT [==[${environment}]==])\n")
  math(EXPR count "${count} + 1")
endforeach()
if(count EQUAL 0)
  message(FATAL_ERROR "${NAME} lists no tests:\n${listing}")
endif()
file(WRITE ${OUTPUT} "${entries}")
