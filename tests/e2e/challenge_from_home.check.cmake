# The scripted challenge is the one --autoplay plays with the same seed: game_hs keeps the
# score and the level it reached.
include("${CMAKE_CURRENT_LIST_DIR}/lib/then.cmake")
read_dump("${DATA}/game_hs" dump)
autoplay_result(result --challenge)
string(JSON replaced GET "${result}" game_hs replaced)
string(JSON score GET "${result}" game_hs after score)
string(JSON level GET "${result}" game_hs after level)
string(JSON reached GET "${result}" levelsReached)
if(NOT replaced OR NOT level EQUAL reached OR score LESS 1)
  message(FATAL_ERROR "a first challenge must set the best at the level reached: ${result}")
endif()
expect_fields("${dump}" "game_hs (autoplay: ${result})" "score: Int32 = ${score}"
              "level: Int32 = ${level}")
