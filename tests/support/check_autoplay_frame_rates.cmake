# Plays the same seeded match at several frame steps and checks that the result documents are
# the same to the byte, game seconds included, since the game logic runs on its own ticks:
#   cmake -DSETPIECE=... -DMODE=... -DSEED=... -DAS=home|away -DWORK=dir [-DOFFSCREEN=ON]
#         -P check_autoplay_frame_rates.cmake
# With OFFSCREEN, a headless and a drawn run of one small window are compared instead.

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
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
  execute_process(
    COMMAND "${SETPIECE}" ${how} --seed ${SEED} --quick-match 0 0 --as ${AS} --mode ${MODE}
            --autoplay --result-json "${WORK}/${run}.json" --data-dir "${WORK}/data-${run}"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out TIMEOUT 600)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "setpiece (${run}) exited with ${status}:\n${out}")
  endif()
  file(READ "${WORK}/${run}.json" result)
  if(first STREQUAL "")
    set(first "${result}")
    set(first_run ${run})
  elseif(NOT result STREQUAL first)
    message(FATAL_ERROR "the match at ${run} differs from the one at ${first_run}:\n"
                        "${result}\n---\n${first}")
  endif()
endforeach()
