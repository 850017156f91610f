# Plays one seeded match twice with the autoplay bot, headless, with two seeds of the
# decoration's random stream, and checks that the results agree but for the time taken:
#   cmake -DSETPIECE=... -DMODE=... -DSEED=... -DWORK=dir -P check_cosmetic_seed.cmake

file(REMOVE_RECURSE "${WORK}")
foreach(cosmetic 1 2)
  set(dir "${WORK}/cosmetic${cosmetic}")
  file(MAKE_DIRECTORY "${dir}")
  execute_process(
    COMMAND "${SETPIECE}" --headless --fixed-dt 0.0166667 --seed ${SEED}
            --cosmetic-seed ${cosmetic} --quick-match 0 0 --mode ${MODE} --autoplay
            --result-json "${dir}/result.json" --data-dir "${dir}/data"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out TIMEOUT 600)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "setpiece --cosmetic-seed ${cosmetic} exited with ${status}:\n${out}")
  endif()
  file(READ "${dir}/result.json" result)
  string(JSON result REMOVE "${result}" gameSeconds)
  set(result${cosmetic} "${result}")
endforeach()
if(NOT result1 STREQUAL result2)
  message(FATAL_ERROR "the decoration's seed changed the match:\n${result1}\n${result2}")
endif()
message(STATUS "${MODE} seed ${SEED}: the same result with either decoration")
