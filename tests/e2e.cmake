# End-to-end runs: the game plays each tests/e2e/*.script through its real input, with a fresh
# data directory and a fixed seed; see tests/e2e/README.md for the directives a script may carry
# and the optional check step beside it.
file(GLOB e2e_scripts CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/e2e/*.script)
foreach(script ${e2e_scripts})
  get_filename_component(name ${script} NAME_WE)
  add_test(NAME E2E.${name}
           COMMAND ${CMAKE_COMMAND} -DSETPIECE=$<TARGET_FILE:setpiece>
                   -DSETPIECE_SIM=$<TARGET_FILE:setpiece-sim> -DNRBF_DUMP=$<TARGET_FILE:nrbf-dump>
                   -DSCRIPT=${script} -DWORK=${CMAKE_CURRENT_BINARY_DIR}/e2e/${name}
                   -P ${CMAKE_CURRENT_SOURCE_DIR}/e2e/run_script.cmake)
  set_tests_properties(E2E.${name} PROPERTIES TIMEOUT 300)
endforeach()
