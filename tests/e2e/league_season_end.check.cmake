# The season played to its end on a copy of the data, every match won, then opened in the game.
include("${CMAKE_CURRENT_LIST_DIR}/lib/then.cmake")
advance_copy(advanced --save game_1 --to-end --result win)
play_then("${COPY}" season_end.script "the finished season did not end as it should")
# The cup taken from the standings is the league's follow-up career, listed with it.
expect_saves_list("${COPY}" "\"has_second\": true" "\"week\": 19")
# The original data is untouched by the advance on its copy.
if(EXISTS "${DATA}/game_1_2")
  message(FATAL_ERROR "the cup reached the data the script saved")
endif()
