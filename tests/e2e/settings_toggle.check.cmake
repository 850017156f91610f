# From the first start's hard level and high graphics, both flipped: the file holds the easy
# game level and the low graphics (0 each), and a new start reads them back.
execute_process(COMMAND "${NRBF_DUMP}" "${DATA}/settings" OUTPUT_VARIABLE dump)
foreach(field "gameLevel: GameLevel" "graphicLevel: GraphicLevel")
  string(REGEX MATCH "${field} = [^\n]*\n[^\n]*value__: Int32 = 0" line "${dump}")
  if(line STREQUAL "")
    message(FATAL_ERROR "settings does not hold ${field} 0:\n${dump}")
  endif()
endforeach()
include("${CMAKE_CURRENT_LIST_DIR}/lib/then.cmake")
play_then("${DATA}" settings_kept.script "the settings were not kept")
