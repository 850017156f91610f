# The setpiece program itself: a short headless run exits 0, a bad flag exits 2.
add_test(NAME App.HeadlessRunExitsCleanly
         COMMAND $<TARGET_FILE:setpiece> --headless --quit-after-frames 10 --fixed-dt 0.02)
add_test(NAME App.BadFlagExitsWithUsageError
         COMMAND sh -c "$<TARGET_FILE:setpiece> --headless --no-such-flag; test $? -eq 2")
