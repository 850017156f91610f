# The cup's file as it starts: the European cup, its two play-off ties of two legs each, none
# played yet.
execute_process(COMMAND "${NRBF_DUMP}" "${DATA}/game_13" RESULT_VARIABLE status
                OUTPUT_VARIABLE dump)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "nrbf-dump cannot read game_13:\n${dump}")
endif()
foreach(field "org_id: Int32 = 13" "DataMatch[4]")
  string(FIND "${dump}" "${field}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "game_13 has no '${field}':\n${dump}")
  endif()
endforeach()
string(FIND "${dump}" "durum: Int32 = 1" played)
if(NOT played EQUAL -1)
  message(FATAL_ERROR "game_13 holds a played match before the first one:\n${dump}")
endif()
