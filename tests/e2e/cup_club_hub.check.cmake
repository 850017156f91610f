# The season played to its end on a copy of the data, every match won, then its cup played.
include("${CMAKE_CURRENT_LIST_DIR}/lib/then.cmake")
advance_copy(advanced --save game_1 --to-end --result win)
play_then("${COPY}" cup_club_match.script "the cup's first match did not come back to its hub")
# The cup is the league's follow-up career.
expect_saves_list("${COPY}" "\"has_second\": true")
