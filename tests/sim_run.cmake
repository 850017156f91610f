# The simulator program itself: its commands run, and bad arguments exit with status 2.
add_test(NAME Sim.LeagueWithCupPrintsOneJsonDocument
         COMMAND sh -c "$<TARGET_FILE:setpiece-sim> league --org SL --team 1 --result win --cup CL --seed 3 --json | grep -q '\"champion\"'")
add_test(NAME Sim.FixtureSchedule
         COMMAND sh -c "test \"$($<TARGET_FILE:setpiece-sim> fixture --teams 4 --periods 1 | head -n 1)\" = '1 0 3'")
foreach(bad "bogus" "league --org XX --random-team" "league --org SL" "league --org SL --team 999999"
            "cup --org SL --random-team" "draw --org SL" "fixture" "league --org SL --random-team --period 3"
            "cup --org EU16 --random-team --cup CL" "fixture --teams 4 --seed 4294967296"
            "fixture --teams 4 --seed 18446744073709551616")
  string(REPLACE " " "_" name "${bad}")
  add_test(NAME Sim.BadArguments.${name}
           COMMAND sh -c "$<TARGET_FILE:setpiece-sim> ${bad} >/dev/null 2>&1; test $? -eq 2")
endforeach()
# A career that cannot be saved fails the run, and says so.
add_test(NAME Sim.UnsavedCareerExitsNonZero
         COMMAND sh -c "d=$(mktemp -d) && touch $d/file && $<TARGET_FILE:setpiece-sim> league --org SL --random-team --data-dir $d/file/sub >/dev/null 2>$d/err; r=$?; grep -q 'write(s) failed' $d/err && test $r -eq 1; r=$?; rm -rf $d; exit $r")
# With --data-dir nothing is made anywhere else: not the per-user folder (under HOME), not a
# scratch folder (under TMPDIR); listing saves creates no folder; a killed write's leftover goes.
add_test(NAME Sim.DataDirIsTheOnlyPlaceWritten
         COMMAND sh -c "d=$(mktemp -d) && mkdir $d/home $d/tmp $d/data && touch $d/data/game_1.tmp $d/data/notes.tmp && export HOME=$d/home TMPDIR=$d/tmp && unset XDG_DATA_HOME && $<TARGET_FILE:setpiece-sim> league --org SL --random-team --data-dir $d/data >/dev/null && $<TARGET_FILE:setpiece-sim> saves --data-dir $d/missing >/dev/null && $<TARGET_FILE:setpiece> --headless --quit-after-frames 1 --data-dir $d/game && test -f $d/data/game_1 && test ! -e $d/data/game_1.tmp && test -e $d/data/notes.tmp && test -f $d/game/settings && test ! -e $d/missing && test -z \"$(find $d/home $d/tmp -mindepth 1)\"; r=$?; rm -rf $d; exit $r")
