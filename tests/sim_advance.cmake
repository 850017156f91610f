# setpiece-sim advance as a program: a career started, played on to a week with a chosen score
# and to its end; refusals exit with status 2 and say why; a save that cannot be written, 1.
add_test(NAME Sim.AdvanceSavedCareer
         COMMAND ${CMAKE_COMMAND} -DSIM=$<TARGET_FILE:setpiece-sim>
                 -DWORK=${CMAKE_CURRENT_BINARY_DIR}/sim_advance
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/support/check_sim_advance.cmake)
