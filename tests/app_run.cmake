# The setpiece program itself: a short headless run exits 0, a bad flag exits 2.
add_test(NAME App.HeadlessRunExitsCleanly
         COMMAND $<TARGET_FILE:setpiece> --headless --quit-after-frames 10 --fixed-dt 0.02)
add_test(NAME App.BadFlagExitsWithUsageError
         COMMAND sh -c "$<TARGET_FILE:setpiece> --headless --no-such-flag; test $? -eq 2")
add_test(NAME App.FirstRunWritesSettingsThatDumpReads
         COMMAND sh -c "d=$(mktemp -d) && $<TARGET_FILE:setpiece> --headless --quit-after-frames 1 --data-dir $d && $<TARGET_FILE:nrbf-dump> $d/settings | grep -q bannerShowCount; r=$?; rm -rf $d; exit $r")
# The match options refuse what they cannot play.
foreach(bad "--quick-match 1" "--quick-match 1 x" "--quick-match 999999 0" "--quick-match 5 5"
            "--as left" "--mode corner" "--shot 1,2" "--shot 0,0@x" "--shot 0,0,3" "--result-json /tmp/x.json"
            "--autoplay --autoplay-defence 1.5" "--autoplay --autoplay-defence -0.1"
            "--autoplay --autoplay-defence half" "--autoplay-defence 0.5"
            "--seed 4294967296" "--seed 18446744073709551616" "--cosmetic-seed 4294967296"
            "--quick-match 1 301")
  string(REGEX REPLACE "[^A-Za-z0-9]+" "_" name "${bad}")
  add_test(NAME App.BadMatchOption${name}
           COMMAND sh -c "$<TARGET_FILE:setpiece> --headless --quit-after-frames 1 ${bad} >/dev/null 2>&1; test $? -eq 2")
endforeach()
