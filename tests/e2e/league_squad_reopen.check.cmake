# The game started again on the same data, as a player quitting and coming back would.
execute_process(
  COMMAND "${SETPIECE}" --headless --fixed-dt 0.0166667 --seed ${SEED} --data-dir "${DATA}"
          --script "${CMAKE_CURRENT_LIST_DIR}/then/league_reopen.script"
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the reopened career did not play on:\n${err}")
endif()
