# The season played to its end on a copy of the data, every match won, then its cup played.
set(copy "${WORK}/advanced")
file(REMOVE_RECURSE "${copy}")
file(COPY "${DATA}/" DESTINATION "${copy}")
execute_process(
  COMMAND "${SETPIECE_SIM}" advance --data-dir "${copy}" --save game_1 --to-end --result win
          --seed ${SEED}
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "setpiece-sim advance failed:\n${err}")
endif()
execute_process(
  COMMAND "${SETPIECE}" --headless --fixed-dt 0.0166667 --seed ${SEED} --data-dir "${copy}"
          --script "${CMAKE_CURRENT_LIST_DIR}/then/cup_club_match.script"
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the cup's first match did not come back to its hub:\n${err}")
endif()
# The cup's save holds the first group week played.
execute_process(COMMAND "${SETPIECE_SIM}" saves --data-dir "${copy}" --json
                RESULT_VARIABLE status OUTPUT_VARIABLE saves)
foreach(field "\"has_second\": true")
  string(FIND "${saves}" "${field}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the saves list has no ${field}:\n${saves}")
  endif()
endforeach()
