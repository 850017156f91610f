# Plays one e2e script and judges the run:
#   cmake -DSETPIECE=... -DSETPIECE_SIM=... -DNRBF_DUMP=... -DSCRIPT=x.script -DWORK=dir
#         -P run_script.cmake
# The script's "# e2e:" lines say how to run it and what must come of it (tests/e2e/README.md).
# Whatever the outcome, nothing may be written outside the data directory: HOME and TMPDIR
# point at empty folders that must stay empty (the GL driver's shader cache, not the game's,
# goes to a folder of its own).

file(REMOVE_RECURSE "${WORK}")
set(DATA "${WORK}/data")
set(OUT "${WORK}/out")
file(MAKE_DIRECTORY "${WORK}/home" "${WORK}/tmp" "${OUT}")

set(SEED 1)
set(run_as --headless)
set(window_size 1280x720)
set(fails_line "")
set(game_args "")
file(STRINGS "${SCRIPT}" directives REGEX "^# e2e: ")
foreach(directive ${directives})
  string(REGEX REPLACE "^# e2e: " "" directive "${directive}")
  if(directive MATCHES "^offscreen( ([0-9]+x[0-9]+))?$")
    set(run_as --offscreen)
    if(CMAKE_MATCH_2)
      set(window_size ${CMAKE_MATCH_2})
    endif()
  elseif(directive MATCHES "^seed ([0-9]+)$")
    set(SEED ${CMAKE_MATCH_1})
  elseif(directive MATCHES "^fails ([0-9]+) (.+)$")
    set(fails_line ${CMAKE_MATCH_1})
    set(fails_text "${CMAKE_MATCH_2}")
  elseif(directive MATCHES "^args (.+)$")
    separate_arguments(more UNIX_COMMAND "${CMAKE_MATCH_1}")
    list(APPEND game_args ${more})
  elseif(directive STREQUAL "unwritable-data-dir")
    # A file where the data directory should be made.
    file(WRITE "${WORK}/file" "")
    set(DATA "${WORK}/file/data")
  else()
    message(FATAL_ERROR "${SCRIPT}: unknown directive '# e2e: ${directive}'")
  endif()
endforeach()

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env HOME=${WORK}/home TMPDIR=${WORK}/tmp
          XDG_CACHE_HOME=${WORK}/driver-cache --unset=XDG_DATA_HOME
          "${SETPIECE}" ${run_as} --window-size ${window_size} --fixed-dt 0.0166667
          --seed ${SEED} --data-dir "${DATA}" ${game_args} --script "${SCRIPT}"
  WORKING_DIRECTORY "${OUT}"
  RESULT_VARIABLE status OUTPUT_VARIABLE OUTPUT ERROR_VARIABLE OUTPUT TIMEOUT 280)

if(fails_line STREQUAL "")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the script failed (status ${status}):\n${OUTPUT}")
  endif()
else()
  set(wanted "script ${SCRIPT}:${fails_line}: ${fails_text}")
  string(FIND "${OUTPUT}" "${wanted}" at)
  if(NOT status EQUAL 1 OR at EQUAL -1)
    message(FATAL_ERROR "wanted status 1 and '${wanted}', got status ${status}:\n${OUTPUT}")
  endif()
endif()

file(GLOB_RECURSE strays "${WORK}/home/*" "${WORK}/tmp/*")
if(strays)
  message(FATAL_ERROR "written outside the data directory: ${strays}")
endif()

get_filename_component(check "${SCRIPT}" NAME_WE)
get_filename_component(folder "${SCRIPT}" DIRECTORY)
if(EXISTS "${folder}/${check}.check.cmake")
  include("${folder}/${check}.check.cmake")
endif()
