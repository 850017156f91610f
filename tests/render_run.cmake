# The setpiece program rendering offscreen: the screenshot is written at the asked size and
# the run ends with it.
add_test(NAME App.OffscreenScreenshotHasTheAskedSize
         COMMAND sh -c "d=$(mktemp -d) && $<TARGET_FILE:setpiece> --offscreen --render-demo --fixed-dt 0.02 --window-size 320x180 --screenshot $d/shot.png --screenshot-frame 3 --data-dir $d && python3 -c \"import struct,sys; h=open(sys.argv[1],'rb').read(24); sys.exit(0 if h[:8]==b'\\\\x89PNG\\\\r\\\\n\\\\x1a\\\\n' and struct.unpack('>II',h[16:24])==(320,180) else 1)\" $d/shot.png; r=$?; rm -rf $d; exit $r")
set_tests_properties(App.OffscreenScreenshotHasTheAskedSize PROPERTIES TIMEOUT 60)
add_test(NAME App.ScreenshotNeedsARenderer
         COMMAND sh -c "$<TARGET_FILE:setpiece> --headless --screenshot /tmp/never.png; test $? -eq 2")
# A screenshot sequence: every second frame from frame 2, three of them, each named by its
# frame; the run ends after the last.
add_test(NAME App.ScreenshotSequenceWritesNumberedFramesThenQuits
         COMMAND sh -c "d=$(mktemp -d) && $<TARGET_FILE:setpiece> --offscreen --render-demo --fixed-dt 0.02 --window-size 160x90 --screenshot $d/seq.png --screenshot-frame 2 --screenshot-every 2 --screenshot-count 3 --data-dir $d && test \"$(cd $d && ls seq_*.png | tr '\\n' ' ')\" = 'seq_000002.png seq_000004.png seq_000006.png '; r=$?; rm -rf $d; exit $r")
set_tests_properties(App.ScreenshotSequenceWritesNumberedFramesThenQuits PROPERTIES TIMEOUT 60)
add_test(NAME App.ScreenshotSequenceThatCannotBeWrittenFailsTheRun
         COMMAND sh -c "d=$(mktemp -d) && $<TARGET_FILE:setpiece> --offscreen --render-demo --fixed-dt 0.02 --window-size 160x90 --screenshot $d/none/seq.png --screenshot-count 3 --data-dir $d; r=$?; rm -rf $d; test $r -eq 1")
set_tests_properties(App.ScreenshotSequenceThatCannotBeWrittenFailsTheRun PROPERTIES TIMEOUT 60)
