# The setpiece program rendering offscreen: the screenshot is written at the asked size and
# the run ends with it.
add_test(NAME App.OffscreenScreenshotHasTheAskedSize
         COMMAND sh -c "d=$(mktemp -d) && $<TARGET_FILE:setpiece> --offscreen --render-demo --fixed-dt 0.02 --window-size 320x180 --screenshot $d/shot.png --screenshot-frame 3 --data-dir $d && python3 -c \"import struct,sys; h=open(sys.argv[1],'rb').read(24); sys.exit(0 if h[:8]==b'\\\\x89PNG\\\\r\\\\n\\\\x1a\\\\n' and struct.unpack('>II',h[16:24])==(320,180) else 1)\" $d/shot.png; r=$?; rm -rf $d; exit $r")
set_tests_properties(App.OffscreenScreenshotHasTheAskedSize PROPERTIES TIMEOUT 60)
add_test(NAME App.ScreenshotNeedsARenderer
         COMMAND sh -c "$<TARGET_FILE:setpiece> --headless --screenshot /tmp/never.png; test $? -eq 2")
