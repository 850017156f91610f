# Plays whole matches of one mode over a few seeds with the bot defending every computer shot
# and checks what the user's keeper did over them:
#   cmake -DSETPIECE=... -DMODE=... -DSEEDS="1;2;3" -DWORK=dir -P check_autoplay_defence.cmake
# The keeper dives at the ball; on penalties the bot picks sides, the keeper saves some and
# dives the wrong way only at shots that miss the goal.

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(dives 0)
set(wrong_way 0)
set(saves 0)
set(picked 0)
set(rival_goals 0)
set(rival_shots 0)
foreach(seed ${SEEDS})
  set(result_file "${WORK}/result${seed}.json")
  execute_process(
    COMMAND "${SETPIECE}" --headless --fixed-dt 0.02 --seed ${seed} --quick-match 0 0
            --mode ${MODE} --autoplay --autoplay-defence 1 --result-json "${result_file}"
            --data-dir "${WORK}/data${seed}"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out TIMEOUT 600)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "setpiece (seed ${seed}) exited with ${status}:\n${out}")
  endif()
  file(READ "${result_file}" result)
  string(JSON chance GET "${result}" defence chance)
  if(NOT chance EQUAL 1)
    message(FATAL_ERROR "seed ${seed}: the defence chance reads ${chance}\n${result}")
  endif()
  string(JSON user GET "${result}" user)
  if(user STREQUAL home)
    set(rival away)
  else()
    set(rival home)
  endif()
  string(JSON n GET "${result}" ${user} keeperDives)
  math(EXPR dives "${dives} + ${n}")
  string(JSON n GET "${result}" ${user} keeperWrongWayDives)
  math(EXPR wrong_way "${wrong_way} + ${n}")
  string(JSON n GET "${result}" ${user} saves)
  math(EXPR saves "${saves} + ${n}")
  string(JSON n GET "${result}" defence sidesPicked)
  math(EXPR picked "${picked} + ${n}")
  string(JSON n GET "${result}" ${rival} goals)
  math(EXPR rival_goals "${rival_goals} + ${n}")
  string(JSON n GET "${result}" ${rival} shots)
  math(EXPR rival_shots "${rival_shots} + ${n}")
endforeach()

set(summary "${MODE} over seeds ${SEEDS}: the computer scored ${rival_goals} of ${rival_shots}; \
the user's keeper dived ${dives} times at the ball and ${wrong_way} the wrong way, saved \
${saves}; the bot picked ${picked} sides")
if(dives EQUAL 0)
  message(FATAL_ERROR "the user's keeper never dived at the ball\n${summary}")
endif()
if(MODE STREQUAL penalty)
  if(picked EQUAL 0 OR saves EQUAL 0)
    message(FATAL_ERROR "picking the side the computer aims at saved no penalty\n${summary}")
  endif()
  # A wrong-way dive answers a side with no shot in it: only a shot wide of the post.
  math(EXPR missed "${rival_shots} - ${rival_goals} - ${saves}")
  if(wrong_way GREATER missed)
    message(FATAL_ERROR "the keeper dived the wrong way at shots on target\n${summary}")
  endif()
elseif(NOT wrong_way EQUAL 0)
  message(FATAL_ERROR "a wrong-way dive outside the user's penalty\n${summary}")
endif()
message(STATUS "${summary}")
