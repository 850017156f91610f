# The setpiece program itself: a short headless run exits 0, a bad flag exits 2.
add_test(NAME App.HeadlessRunExitsCleanly
         COMMAND $<TARGET_FILE:setpiece> --headless --quit-after-frames 10 --fixed-dt 0.02)
add_test(NAME App.BadFlagExitsWithUsageError
         COMMAND sh -c "$<TARGET_FILE:setpiece> --headless --no-such-flag; test $? -eq 2")
add_test(NAME App.FirstRunWritesSettingsThatDumpReads
         COMMAND sh -c "d=$(mktemp -d) && $<TARGET_FILE:setpiece> --headless --quit-after-frames 1 --data-dir $d && $<TARGET_FILE:nrbf-dump> $d/settings | grep -q bannerShowCount; r=$?; rm -rf $d; exit $r")
