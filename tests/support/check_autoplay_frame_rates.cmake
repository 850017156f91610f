# Plays the same seeded match at several frame steps and checks that the result documents are
# the same to the byte, game seconds included, since the game logic runs on its own ticks:
#   cmake -DSETPIECE=... -DMODE=... -DSEED=... -DAS=home|away -DWORK=dir [-DOFFSCREEN=ON]
#         -P check_autoplay_frame_rates.cmake
# With OFFSCREEN, a headless and a drawn run of one small window are compared instead.

include("${CMAKE_CURRENT_LIST_DIR}/run_autoplay.cmake")
file(REMOVE_RECURSE "${WORK}")
if(OFFSCREEN)
  set(runs headless offscreen)
else()
  set(runs 0.0333333 0.0166667 0.00694444 0.00416667)
endif()

set(first "")
foreach(run ${runs})
  if(OFFSCREEN)
    set(how --${run} --window-size 320x180 --fixed-dt 0.02)
  else()
    set(how --headless --fixed-dt ${run})
  endif()
  autoplay_run(result "${WORK}/${run}" "${run}" ${how} --seed ${SEED} --quick-match 0 0 --as ${AS}
               --mode ${MODE})
  if(first STREQUAL "")
    set(first "${result}")
    set(first_run ${run})
  elseif(NOT result STREQUAL first)
    message(FATAL_ERROR "the match at ${run} differs from the one at ${first_run}:\n"
                        "${result}\n---\n${first}")
  endif()
endforeach()
