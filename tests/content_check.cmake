# The shipped content reads and builds without a fault; a damaged copy of one file (given with
# --assets-dir, so it replaces the shipped one) is named with its key, and stops the game at
# start-up with status 1 before anything is saved.
add_test(NAME Content.ShippedContentHasNoFaults
         COMMAND sh -c "d=$(mktemp -d) && $<TARGET_FILE:setpiece> --check-content --data-dir $d; r=$?; rm -rf $d; exit $r")
set_tests_properties(Content.ShippedContentHasNoFaults PROPERTIES
                     PASS_REGULAR_EXPRESSION "the menus and a match built: no faults")

set(content ${CMAKE_SOURCE_DIR}/content)
# name | file | sed expression | what the message names | how it is run
set(damaged_content
    "TruncatedLayout|ui/menu_oyun.json|\$d|ui/menu_oyun: not valid JSON|--headless --quit-after-frames 5"
    "TextForAnId|datas/organizations.json|s/\"id\":3,/\"id\":\"3\",/|datas/organizations\\[2\\]\\.id: is not an integer|--headless --quit-after-frames 5"
    "StrengthOutOfRange|datas/teams.json|0,/\"guc1\":94/s//\"guc1\":940/|datas/teams\\[0\\]\\.guc1: 940 is outside 0 to 100|--headless --quit-after-frames 5"
    "DroppedControlName|ui/menu_mac_sonu.json|s/\"btn_next\"/\"btn_nxt\"/|ui/menu_mac_sonu\\.btn_next: no control named btn_next|--check-content")
foreach(case ${damaged_content})
  string(REPLACE "|" ";" f "${case}")
  list(GET f 0 name)
  list(GET f 1 file)
  list(GET f 2 edit)
  list(GET f 3 message)
  list(GET f 4 run)
  get_filename_component(folder ${file} DIRECTORY)
  add_test(NAME Content.Damaged${name}
           COMMAND sh -c "d=$(mktemp -d) && mkdir -p $d/assets/${folder} && sed '${edit}' ${content}/${file} > $d/assets/${file} && $<TARGET_FILE:setpiece> ${run} --data-dir $d/data --assets-dir $d/assets 2>&1; r=$?; ls $d/data 2>/dev/null | grep -q game_ && r=0; rm -rf $d; test $r -eq 1 && echo exited-1")
  set_tests_properties(Content.Damaged${name} PROPERTIES
                       PASS_REGULAR_EXPRESSION "damaged content: ${message}.*exited-1")
endforeach()

# The simulator reads the reference data first and saves nothing from damaged data.
add_test(NAME Content.DamagedReferenceDataStopsTheSimulator
         COMMAND sh -c "d=$(mktemp -d) && mkdir -p $d/assets/datas && sed 's/\"id\":3,/\"id\":\"3\",/' ${content}/datas/organizations.json > $d/assets/datas/organizations.json && $<TARGET_FILE:setpiece-sim> league --org SL --data-dir $d/data --assets-dir $d/assets 2>&1; r=$?; test -e $d/data && r=0; rm -rf $d; test $r -eq 1 && echo exited-1")
set_tests_properties(Content.DamagedReferenceDataStopsTheSimulator PROPERTIES
                     PASS_REGULAR_EXPRESSION "the reference data is damaged.*exited-1")
