# Plays one seeded match twice with the autoplay bot, headless, with two seeds of the
# decoration's random stream, and checks that the results agree but for the time taken:
#   cmake -DSETPIECE=... -DMODE=... -DSEED=... -DWORK=dir -P check_cosmetic_seed.cmake

include("${CMAKE_CURRENT_LIST_DIR}/run_autoplay.cmake")
file(REMOVE_RECURSE "${WORK}")
foreach(cosmetic 1 2)
  autoplay_run(result "${WORK}/cosmetic${cosmetic}" "--cosmetic-seed ${cosmetic}" --headless
               --fixed-dt 0.0166667 --seed ${SEED} --cosmetic-seed ${cosmetic} --quick-match 0 0
               --mode ${MODE})
  string(JSON result REMOVE "${result}" gameSeconds)
  set(result${cosmetic} "${result}")
endforeach()
if(NOT result1 STREQUAL result2)
  message(FATAL_ERROR "the decoration's seed changed the match:\n${result1}\n${result2}")
endif()
message(STATUS "${MODE} seed ${SEED}: the same result with either decoration")
