# The title is in the final tournament's save: its final reached and not eliminated; the cup's
# first save holds the play-offs. Both open in the simulator's list and, after a restart, in
# the game, where the finished cup shows its season end again.
include("${CMAKE_CURRENT_LIST_DIR}/lib/then.cmake")
expect_dump("${DATA}/game_13_2" "org_id: Int32 = 13" "parentOrg_id: Int32 = 13"
            "value__: Int32 = 7" "eliminated: Boolean = false")
expect_dump("${DATA}/game_13" "value__: Int32 = 2" "eliminated: Boolean = false")
expect_saves_list("${DATA}" "\"org\": \"EU16\"" "\"has_second\": true")
play_then("${DATA}" cup_national_reopen.script "the won cup did not open again from the home screen")
