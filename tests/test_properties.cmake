# Read by ctest after the discovered tests are added (tests/CMakeLists.txt). Each
# program's tests carry its name as their label: scripts/run-tests runs dovra_tests in
# shuffled shards of its own and ctest for the rest (-LE '^dovra_tests$').
foreach(program dovra_tests dovra_web_tests)
  if(${program}_TESTS)
    set_tests_properties(${${program}_TESTS} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software"
      TIMEOUT 300
      LABELS ${program})
  endif()
endforeach()
