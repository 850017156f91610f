# For a check that goes on from a script's run, included by its .check.cmake.

# Copies the run's data to WORK/NAME and plays the saved career on there with setpiece-sim
# advance and the given arguments; sets COPY to the folder.
function(advance_copy name)
  set(copy "${WORK}/${name}")
  file(REMOVE_RECURSE "${copy}")
  file(COPY "${DATA}/" DESTINATION "${copy}")
  execute_process(COMMAND "${SETPIECE_SIM}" advance --data-dir "${copy}" ${ARGN} --seed ${SEED}
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "setpiece-sim advance failed:\n${err}")
  endif()
  set(COPY "${copy}" PARENT_SCOPE)
endfunction()

# Starts the game again on the data folder with the script of then/, as a player coming back
# would; what the run reached is told with the failure.
function(play_then data script what)
  execute_process(
    COMMAND "${SETPIECE}" --headless --fixed-dt 0.0166667 --seed ${SEED} --data-dir "${data}"
            --script "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../then/${script}"
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what}:\n${err}")
  endif()
endfunction()

# Fails, naming what, unless the text holds every given field.
function(expect_fields text what)
  foreach(field ${ARGN})
    string(FIND "${text}" "${field}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${what} has no '${field}':\n${text}")
    endif()
  endforeach()
endfunction()

# Fails unless `setpiece-sim saves --json` on the folder lists every given text.
function(expect_saves_list data)
  execute_process(COMMAND "${SETPIECE_SIM}" saves --data-dir "${data}" --json
                  OUTPUT_VARIABLE saves)
  expect_fields("${saves}" "the saves list" ${ARGN})
endfunction()

# Sets OUT to the save's dump (nrbf-dump); fails when it cannot be read.
function(read_dump file out)
  execute_process(COMMAND "${NRBF_DUMP}" "${file}" RESULT_VARIABLE status OUTPUT_VARIABLE dump)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "nrbf-dump cannot read ${file}:\n${dump}")
  endif()
  set(${out} "${dump}" PARENT_SCOPE)
endfunction()

# Fails unless the save's dump holds every given text.
function(expect_dump file)
  read_dump("${file}" dump)
  expect_fields("${dump}" "${file}" ${ARGN})
endfunction()

include("${CMAKE_CURRENT_LIST_DIR}/../../support/run_autoplay.cmake")

# Sets OUT to the result document of an --autoplay run of the script's seed with the given
# arguments, on a data folder of its own.
function(autoplay_result out)
  autoplay_run(result "${WORK}/autoplay" "the autoplay run" --headless --fixed-dt 0.0166667
               --seed ${SEED} ${ARGN})
  set(${out} "${result}" PARENT_SCOPE)
endfunction()
