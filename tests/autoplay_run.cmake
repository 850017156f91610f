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
# The same seed plays the same match at any frame rate, and drawn or not.
foreach(mode penalty freeKick dribbling)
  foreach(side home away)
    add_test(NAME AutoplayFrameRates.${mode}.${side}
             COMMAND ${CMAKE_COMMAND} -DSETPIECE=$<TARGET_FILE:setpiece> -DMODE=${mode}
                     -DSEED=5 -DAS=${side}
                     -DWORK=${CMAKE_CURRENT_BINARY_DIR}/autoplay/rates-${mode}-${side}
                     -P ${CMAKE_CURRENT_SOURCE_DIR}/support/check_autoplay_frame_rates.cmake)
  endforeach()
endforeach()
# Drawing a whole match on the software rasteriser takes minutes: `make check-slow` runs it.
add_test(NAME AutoplayFrameRates.headlessAndDrawn
         COMMAND ${CMAKE_COMMAND} -DSETPIECE=$<TARGET_FILE:setpiece> -DMODE=penalty -DSEED=6
                 -DAS=home -DOFFSCREEN=ON -DWORK=${CMAKE_CURRENT_BINARY_DIR}/autoplay/drawn
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/support/check_autoplay_frame_rates.cmake)
set_tests_properties(AutoplayFrameRates.headlessAndDrawn PROPERTIES LABELS slow TIMEOUT 3600)
# The bot defends every computer shot: the user's keeper dives at the ball in every mode and
# saves penalties.
foreach(mode penalty freeKick dribbling)
  add_test(NAME Autoplay.defence.${mode}
           COMMAND ${CMAKE_COMMAND} -DSETPIECE=$<TARGET_FILE:setpiece> -DMODE=${mode}
                   "-DSEEDS=1;2;3" -DWORK=${CMAKE_CURRENT_BINARY_DIR}/autoplay/defence_${mode}
                   -P ${CMAKE_CURRENT_SOURCE_DIR}/support/check_autoplay_defence.cmake)
endforeach()
# The decoration draws from its own stream: its seed leaves a seeded match alone.
foreach(mode penalty freeKick)
  add_test(NAME Autoplay.${mode}.cosmeticSeedLeavesTheMatch
           COMMAND ${CMAKE_COMMAND} -DSETPIECE=$<TARGET_FILE:setpiece> -DMODE=${mode} -DSEED=5
                   -DWORK=${CMAKE_CURRENT_BINARY_DIR}/autoplay/cosmetic_${mode}
                   -P ${CMAKE_CURRENT_SOURCE_DIR}/support/check_cosmetic_seed.cmake)
endforeach()
