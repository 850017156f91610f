# nrbf-dump's exit codes: a good file, a damaged one, bad arguments.
add_test(NAME nrbf_dump_exit_codes
         COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:nrbf-dump>
                 -DDATA=${CMAKE_CURRENT_SOURCE_DIR}/data/nrbf -DWORK=${CMAKE_CURRENT_BINARY_DIR}
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/tools/nrbf_dump_check.cmake)
