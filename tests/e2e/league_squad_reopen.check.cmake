# The game started again on the same data, as a player quitting and coming back would.
include("${CMAKE_CURRENT_LIST_DIR}/lib/then.cmake")
play_then("${DATA}" league_reopen.script "the reopened career did not play on")
