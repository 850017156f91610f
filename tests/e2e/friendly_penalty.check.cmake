# The scripted friendly is the one --autoplay plays between the same two clubs with the same
# seed: the same score and the same XP, as the friendly record holds them.
include("${CMAKE_CURRENT_LIST_DIR}/lib/then.cmake")
read_dump("${DATA}/game_fm" dump)
# The club match is the record's first DataMatch.
string(REGEX MATCH "t1_id: Int32 = ([0-9]+)" _ "${dump}")
set(home_id ${CMAKE_MATCH_1})
string(REGEX MATCH "t2_id: Int32 = ([0-9]+)" _ "${dump}")
set(away_id ${CMAKE_MATCH_1})
if(NOT home_id OR NOT away_id)
  message(FATAL_ERROR "game_fm holds no club match:\n${dump}")
endif()
autoplay_result(result --quick-match ${home_id} ${away_id} --mode penalty)
string(JSON home_goals GET "${result}" home goals)
string(JSON away_goals GET "${result}" away goals)
string(JSON xp GET "${result}" xp total)
expect_fields("${dump}" "game_fm (autoplay: ${result})" "club_score: Int32 = ${xp}"
              "club_team_id: Int32 = ${home_id}" "skor1: Int32 = ${home_goals}"
              "skor2: Int32 = ${away_goals}")
