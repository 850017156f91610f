# From the first start's hard level and high graphics, both flipped: the file holds the easy
# game level and the low graphics (0 each), and a new start reads them back.
execute_process(COMMAND "${NRBF_DUMP}" "${DATA}/settings" OUTPUT_VARIABLE dump)
foreach(field "gameLevel: GameLevel" "graphicLevel: GraphicLevel")
  string(REGEX MATCH "${field} = [^\n]*\n[^\n]*value__: Int32 = 0" line "${dump}")
  if(line STREQUAL "")
    message(FATAL_ERROR "settings does not hold ${field} 0:\n${dump}")
  endif()
endforeach()
execute_process(
  COMMAND "${SETPIECE}" --headless --fixed-dt 0.0166667 --seed ${SEED} --data-dir "${DATA}"
          --script "${CMAKE_CURRENT_LIST_DIR}/then/settings_kept.script"
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the settings were not kept:\n${err}")
endif()
