# The simulator program itself: its commands run, and bad arguments exit with status 2.
add_test(NAME Sim.LeagueWithCupPrintsOneJsonDocument
         COMMAND sh -c "$<TARGET_FILE:setpiece-sim> league --org SL --team 1 --result win --cup CL --seed 3 --json | grep -q '\"champion\"'")
add_test(NAME Sim.FixtureSchedule
         COMMAND sh -c "test \"$($<TARGET_FILE:setpiece-sim> fixture --teams 4 --periods 1 | head -n 1)\" = '1 0 3'")
foreach(bad "bogus" "league --org XX --random-team" "league --org SL" "league --org SL --team 999999"
            "cup --org SL --random-team" "draw --org SL" "fixture" "league --org SL --random-team --period 3")
  string(REPLACE " " "_" name "${bad}")
  add_test(NAME Sim.BadArguments.${name}
           COMMAND sh -c "$<TARGET_FILE:setpiece-sim> ${bad} >/dev/null 2>&1; test $? -eq 2")
endforeach()
