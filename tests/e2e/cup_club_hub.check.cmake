# The season played to its end on a copy of the data, every match won, then its cup played.
include("${CMAKE_CURRENT_LIST_DIR}/lib/then.cmake")
advance_copy(advanced --save game_1 --to-end --result win)
play_then("${COPY}" cup_club_match.script "the cup did not come through its groups and round of 16")
# The cup is the league's follow-up career.
expect_saves_list("${COPY}" "\"has_second\": true")
# Through the round of 16's two legs: after a restart the cup opens from the league row on the
# quarter finals.
expect_dump("${COPY}/game_1_2" "value__: Int32 = 5" "eliminated: Boolean = false")
play_then("${COPY}" cup_club_reopen.script "the cup did not open again on its quarter finals")
