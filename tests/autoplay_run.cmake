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
# The decoration draws from its own stream: its seed leaves a seeded match alone.
foreach(mode penalty freeKick)
  add_test(NAME Autoplay.${mode}.cosmeticSeedLeavesTheMatch
           COMMAND ${CMAKE_COMMAND} -DSETPIECE=$<TARGET_FILE:setpiece> -DMODE=${mode} -DSEED=5
                   -DWORK=${CMAKE_CURRENT_BINARY_DIR}/autoplay/cosmetic_${mode}
                   -P ${CMAKE_CURRENT_SOURCE_DIR}/support/check_cosmetic_seed.cmake)
endforeach()
