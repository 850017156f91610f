# The cup's file as it starts: the European cup, its two play-off ties of two legs each, none
# played yet.
include("${CMAKE_CURRENT_LIST_DIR}/lib/then.cmake")
expect_dump("${DATA}/game_13" "org_id: Int32 = 13" "DataMatch[4]")
execute_process(COMMAND "${NRBF_DUMP}" "${DATA}/game_13" OUTPUT_VARIABLE dump)
string(FIND "${dump}" "durum: Int32 = 1" played)
if(NOT played EQUAL -1)
  message(FATAL_ERROR "game_13 holds a played match before the first one:\n${dump}")
endif()
# The first tie won on a copy with setpiece-sim advance; the game goes on from there and the
# user is knocked out in the final tournament's groups.
advance_copy(first_tie_won --save game_13 --to-week 2 --result win)
play_then("${COPY}" cup_national_eliminated.script "the cup did not end in the groups")
expect_dump("${COPY}/game_13_2" "value__: Int32 = 3" "eliminated: Boolean = true")
