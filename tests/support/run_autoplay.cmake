# For checks that run the game's autoplay bot, included by them.

# Runs setpiece with the given arguments and --autoplay, its result written to DIR/result.json
# and its data kept in DIR/data; sets OUT to the result document. Fails, naming the run as
# WHAT, unless the game exits with 0.
function(autoplay_run out dir what)
  file(MAKE_DIRECTORY "${dir}")
  execute_process(
    COMMAND "${SETPIECE}" ${ARGN} --autoplay --result-json "${dir}/result.json"
            --data-dir "${dir}/data"
    RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log TIMEOUT 600)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "setpiece (${what}) exited with ${status}:\n${log}")
  endif()
  file(READ "${dir}/result.json" result)
  set(${out} "${result}" PARENT_SCOPE)
endfunction()
