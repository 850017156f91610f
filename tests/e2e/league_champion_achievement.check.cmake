# The champion's achievement is marked in the career only once the games service took it.
include("${CMAKE_CURRENT_LIST_DIR}/lib/then.cmake")
advance_copy(advanced --save game_1 --to-end --result win)

function(open_season_end script)
  execute_process(
    COMMAND "${SETPIECE}" --headless --fixed-dt 0.0166667 --seed ${SEED} --data-dir "${COPY}"
            ${ARGN} --script "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/then/${script}"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${script} failed:\n${out}")
  endif()
endfunction()

function(expect_marked wanted why)
  execute_process(COMMAND "${NRBF_DUMP}" "${COPY}/game_1" OUTPUT_VARIABLE dump)
  string(REGEX MATCH "achievementOk: Boolean = ([A-Za-z]+)" field "${dump}")
  string(TOLOWER "${CMAKE_MATCH_1}" marked)
  if(NOT marked STREQUAL wanted)
    message(FATAL_ERROR "${why}: achievementOk is '${CMAKE_MATCH_1}':\n${dump}")
  endif()
endfunction()

expect_marked(false "the advanced season is not yet concluded")
open_season_end(champion_signed_out.script --games-service offline)
expect_marked(false "a champion whose sign-in failed has its achievement marked")
open_season_end(champion_signed_in.script)
expect_marked(true "the unlocked achievement is not marked in the career")
# Again: the view still counts one unlock, and the season end showed without a second post.
open_season_end(champion_signed_in.script)
expect_marked(true "the second season end lost the mark")
