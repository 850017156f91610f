# The leaderboard showed the career's own score: the one saved in game_1 after week 1.
execute_process(COMMAND "${NRBF_DUMP}" "${DATA}/game_1" RESULT_VARIABLE status
                OUTPUT_VARIABLE dump)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "nrbf-dump cannot read game_1:\n${dump}")
endif()
string(REGEX MATCH "score: Int32 = ([0-9]+)" score "${dump}")
if(NOT CMAKE_MATCH_1 EQUAL 6)
  message(FATAL_ERROR "game_1 holds the score ${CMAKE_MATCH_1}, not the 6 the leaderboard showed")
endif()
if(NOT EXISTS "${DATA}/games.db")
  message(FATAL_ERROR "no games records in the data directory")
endif()
