# The target challenge played by the bot through the real input, headless: a skilled bot passes
# several levels, an unskilled one fails the first, and a seed plays the same challenge at any
# frame step.
add_test(NAME AutoplayChallenge.skilled
         COMMAND ${CMAKE_COMMAND} -DSETPIECE=$<TARGET_FILE:setpiece> -DSKILL=1 "-DSEEDS=1;2;3"
                 -DMOST_REACHED=3 -DWORK=${CMAKE_CURRENT_BINARY_DIR}/autoplay/challenge_skilled
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/support/check_autoplay_challenge.cmake)
add_test(NAME AutoplayChallenge.unskilled
         COMMAND ${CMAKE_COMMAND} -DSETPIECE=$<TARGET_FILE:setpiece> -DSKILL=0 "-DSEEDS=1;2"
                 -DFEWEST_REACHED=1
                 -DWORK=${CMAKE_CURRENT_BINARY_DIR}/autoplay/challenge_unskilled
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/support/check_autoplay_challenge.cmake)
add_test(NAME AutoplayChallenge.frameSteps
         COMMAND ${CMAKE_COMMAND} -DSETPIECE=$<TARGET_FILE:setpiece> -DSKILL=0.9 -DSEEDS=4
                 "-DFRAME_STEPS=0.0333333;0.0166667;0.00694444"
                 -DWORK=${CMAKE_CURRENT_BINARY_DIR}/autoplay/challenge_frames
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/support/check_autoplay_challenge.cmake)
