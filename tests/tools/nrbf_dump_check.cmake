# Script for the nrbf_dump_exit_codes test; TOOL, DATA and WORK come from the command line.
function(expect_exit code expected_output)
  execute_process(COMMAND ${TOOL} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  if(NOT rc EQUAL code OR NOT "${out}${err}" MATCHES "${expected_output}")
    message(FATAL_ERROR "nrbf-dump ${ARGN}: exit ${rc}, expected ${code} and "
                        "'${expected_output}'\n${out}${err}")
  endif()
endfunction()

expect_exit(0 "MessageEnd" ${DATA}/game_data.hex)
file(WRITE ${WORK}/nrbf_dump_damaged.bin "not a save file")
expect_exit(1 "damaged: at byte 0" ${WORK}/nrbf_dump_damaged.bin)
expect_exit(1 "cannot open" ${WORK}/no_such_file)
expect_exit(2 "usage")
