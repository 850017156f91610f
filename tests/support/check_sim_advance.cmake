# Plays a saved career on with setpiece-sim advance and reads it back with setpiece-sim saves:
#   cmake -DSIM=setpiece-sim -DWORK=dir -P check_sim_advance.cmake

file(REMOVE_RECURSE "${WORK}")
set(data "${WORK}/data")

# Runs the simulator; fails unless it exits with the status and says the text on stderr.
function(sim wanted_status wanted_text)
  execute_process(COMMAND "${SIM}" ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  string(FIND "${err}" "${wanted_text}" at)
  if(NOT status EQUAL wanted_status OR at EQUAL -1)
    message(FATAL_ERROR "setpiece-sim ${ARGN}: wanted status ${wanted_status} and "
                        "'${wanted_text}', got ${status}:\n${out}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

# The week the saves list shows for the only league career, and its XP.
function(saved_week week_var xp_var)
  sim(0 "" saves --data-dir "${data}" --json)
  string(JSON week GET "${out}" leagues 0 week)
  string(JSON xp GET "${out}" leagues 0 xp)
  set(${week_var} ${week} PARENT_SCOPE)
  set(${xp_var} ${xp} PARENT_SCOPE)
endfunction()

# A half season of 19 weeks, just started.
sim(0 "" league --org SL --team 1 --period 1 --to-week 0 --seed 2 --data-dir "${data}")
saved_week(week xp)
if(NOT week EQUAL 1 OR NOT xp EQUAL 0)
  message(FATAL_ERROR "a new career is at week ${week} with ${xp} XP")
endif()

sim(0 "" advance --data-dir "${data}" --save game_1 --to-week 5 --result 2-0 --seed 4 --json)
string(JSON played LENGTH "${out}" career matches)
saved_week(week xp)
if(NOT played EQUAL 5 OR NOT week EQUAL 5 OR xp LESS 15)
  message(FATAL_ERROR "advanced to week 5: ${played} matches, week ${week}, ${xp} XP\n${out}")
endif()
foreach(i RANGE 4)
  string(JSON week GET "${out}" career matches ${i} week)
  string(JSON home GET "${out}" career matches ${i} home_id)
  string(JSON goals GET "${out}" career matches ${i} score 0)
  math(EXPR wanted_week "${i} + 1")
  if(NOT week EQUAL wanted_week OR (home EQUAL 1 AND NOT goals EQUAL 2) OR
     (NOT home EQUAL 1 AND NOT goals EQUAL 0))
    message(FATAL_ERROR "match ${i} is not the user's 2-0 of week ${wanted_week}:\n${out}")
  endif()
endforeach()

# Without a week it plays one.
sim(0 "" advance --data-dir "${data}" --save game_1 --seed 5)
saved_week(week xp)
if(NOT week EQUAL 6)
  message(FATAL_ERROR "one week on from 5 is ${week}")
endif()

foreach(refused
    "week 4 is behind game_1, which has played 6|advance --data-dir ${data} --save game_1 --to-week 4"
    "has 19 weeks, not 20|advance --data-dir ${data} --save game_1 --to-week 20"
    "there is no saved career game_3|advance --data-dir ${data} --save game_3"
    "is not a career save|advance --data-dir ${data} --save settings"
    "is not a career save|advance --data-dir ${data} --save ../data/game_1"
    "needs --data-dir DIR and --save NAME|advance --save game_1"
    "needs --data-dir DIR and --save NAME|advance --data-dir ${data}"
    "not both|advance --data-dir ${data} --save game_1 --to-week 8 --to-end"
    "go with advance|league --org SL --team 1 --to-end"
    "must be random, win, draw, lose or a score|advance --data-dir ${data} --save game_1 --result 6-0")
  string(REPLACE "|" ";" parts "${refused}")
  list(GET parts 0 text)
  list(GET parts 1 command)
  separate_arguments(command)
  sim(2 "${text}" ${command})
endforeach()

# A save that cannot be written (a folder stands where its temporary file goes) fails the run.
file(MAKE_DIRECTORY "${data}/game_1.tmp/keep")
sim(1 "write(s) failed" advance --data-dir "${data}" --save game_1 --seed 6)
file(REMOVE_RECURSE "${data}/game_1.tmp")
saved_week(week xp)
if(NOT week EQUAL 6)
  message(FATAL_ERROR "a failed write moved the saved career to week ${week}")
endif()

sim(0 "" advance --data-dir "${data}" --save game_1 --to-end --result win --seed 7)
saved_week(week xp)
if(NOT week EQUAL 19)
  message(FATAL_ERROR "played to the end, the career is at week ${week}")
endif()
sim(2 "game_1 is finished: its season is over" advance --data-dir "${data}" --save game_1)
