# Whole matches played by the autoplay bot through the real input, headless, in each mode.
foreach(mode penalty freeKick dribbling)
  foreach(seed 1 2)
    add_test(NAME Autoplay.${mode}.seed${seed}
             COMMAND ${CMAKE_COMMAND} -DSETPIECE=$<TARGET_FILE:setpiece> -DMODE=${mode}
                     -DSEED=${seed} -DWORK=${CMAKE_CURRENT_BINARY_DIR}/autoplay/${mode}${seed}
                     -P ${CMAKE_CURRENT_SOURCE_DIR}/support/check_autoplay_match.cmake)
  endforeach()
endforeach()
add_test(NAME Autoplay.awaySide
         COMMAND ${CMAKE_COMMAND} -DSETPIECE=$<TARGET_FILE:setpiece> -DMODE=freeKick -DSEED=3
                 -DAS=away -DWORK=${CMAKE_CURRENT_BINARY_DIR}/autoplay/away
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/support/check_autoplay_match.cmake)
add_test(NAME Autoplay.failedSaveIsReported
         COMMAND ${CMAKE_COMMAND} -DSETPIECE=$<TARGET_FILE:setpiece> -DMODE=penalty -DSEED=4
                 -DUNWRITABLE=ON -DWORK=${CMAKE_CURRENT_BINARY_DIR}/autoplay/unwritable
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/support/check_autoplay_match.cmake)
# The bot defends every computer shot: the user's keeper dives at the ball in every mode and
# saves penalties.
foreach(mode penalty freeKick dribbling)
  add_test(NAME Autoplay.defence.${mode}
           COMMAND ${CMAKE_COMMAND} -DSETPIECE=$<TARGET_FILE:setpiece> -DMODE=${mode}
                   "-DSEEDS=1;2;3" -DWORK=${CMAKE_CURRENT_BINARY_DIR}/autoplay/defence_${mode}
                   -P ${CMAKE_CURRENT_SOURCE_DIR}/support/check_autoplay_defence.cmake)
endforeach()
