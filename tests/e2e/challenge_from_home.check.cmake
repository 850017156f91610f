# The scripted challenge is the one --autoplay plays with the same seed: game_hs keeps the
# score and the level it reached.
execute_process(COMMAND "${NRBF_DUMP}" "${DATA}/game_hs" RESULT_VARIABLE status
                OUTPUT_VARIABLE dump)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "nrbf-dump cannot read game_hs:\n${dump}")
endif()

execute_process(
  COMMAND "${SETPIECE}" --headless --fixed-dt 0.0166667 --seed ${SEED} --challenge --autoplay
          --result-json "${WORK}/autoplay.json" --data-dir "${WORK}/autoplay-data"
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE autoplay_err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the autoplay run failed:\n${autoplay_err}")
endif()
file(READ "${WORK}/autoplay.json" result)
string(JSON replaced GET "${result}" game_hs replaced)
string(JSON score GET "${result}" game_hs after score)
string(JSON level GET "${result}" game_hs after level)
string(JSON reached GET "${result}" levelsReached)
if(NOT replaced OR NOT level EQUAL reached OR score LESS 1)
  message(FATAL_ERROR "a first challenge must set the best at the level reached: ${result}")
endif()

foreach(field "score: Int32 = ${score}" "level: Int32 = ${level}")
  string(FIND "${dump}" "${field}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "game_hs has no '${field}' (autoplay: ${result}):\n${dump}")
  endif()
endforeach()
