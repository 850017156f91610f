# The scripted friendly is the one --autoplay plays between the same two clubs with the same
# seed: the same score and the same XP, as the friendly record holds them.
execute_process(COMMAND "${NRBF_DUMP}" "${DATA}/game_fm" RESULT_VARIABLE status
                OUTPUT_VARIABLE dump)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "nrbf-dump cannot read game_fm:\n${dump}")
endif()
# The club match is the record's first DataMatch.
string(REGEX MATCH "t1_id: Int32 = ([0-9]+)" _ "${dump}")
set(home_id ${CMAKE_MATCH_1})
string(REGEX MATCH "t2_id: Int32 = ([0-9]+)" _ "${dump}")
set(away_id ${CMAKE_MATCH_1})
if(NOT home_id OR NOT away_id)
  message(FATAL_ERROR "game_fm holds no club match:\n${dump}")
endif()

execute_process(
  COMMAND "${SETPIECE}" --headless --fixed-dt 0.0166667 --seed ${SEED}
          --quick-match ${home_id} ${away_id} --mode penalty --autoplay
          --result-json "${WORK}/autoplay.json" --data-dir "${WORK}/autoplay-data"
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE autoplay_err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the autoplay run failed:\n${autoplay_err}")
endif()
file(READ "${WORK}/autoplay.json" result)
string(JSON home_goals GET "${result}" home goals)
string(JSON away_goals GET "${result}" away goals)
string(JSON xp GET "${result}" xp total)

foreach(field "club_score: Int32 = ${xp}" "club_team_id: Int32 = ${home_id}"
              "skor1: Int32 = ${home_goals}" "skor2: Int32 = ${away_goals}")
  string(FIND "${dump}" "${field}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "game_fm has no '${field}' (autoplay: ${result}):\n${dump}")
  endif()
endforeach()
