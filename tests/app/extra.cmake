# The runner's command line: help, a short run on an empty folder, bad flags.
add_test(NAME Headless.Help COMMAND tamerlands-headless --help)
add_test(NAME Headless.ShortRunOnEmptyFolder
  COMMAND tamerlands-headless --data-dir ${CMAKE_BINARY_DIR}/test-data/headless-short --frames 30)
# Bad flags must exit with exactly 2, not crash or run.
foreach(bad "--no-such-flag" "--frames;many" "--seed;-3" "--data-dir" "--ads;sometimes" "--ads"
    "--autoplay;--until;map:0" "--autoplay;--until;soon" "--autoplay;--stuck-minutes;-1" "--until;lands:all"
    "--autoplay;--timeline" "--kill-during" "--autoplay;--kill-during;fight:-1" "--announce" "--walk;nan,0" "--walk;1,0:inf" "--walk;0,1:1e38" "--script;/tmp" "--dungeon" "--dungeon;a+b")
  string(REPLACE ";" "_" name "${bad}")
  string(REPLACE "-" "" name "${name}")
  string(REPLACE "," "_" name "${name}")
  string(REPLACE ":" "_" name "${name}")
  string(REPLACE "/" "" name "${name}")
  list(JOIN bad " " args)
  add_test(NAME Headless.BadFlag.${name}
    COMMAND sh -c "\"$<TARGET_FILE:tamerlands-headless>\" ${args}; test $? -eq 2")
endforeach()

add_test(NAME Headless.FirstRunWritesNoSaveFile
  COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/first_run_writes_nothing.sh
    $<TARGET_FILE:tamerlands-headless> ${CMAKE_BINARY_DIR}/test-data/first-run)
add_test(NAME Headless.BrokenContentNamesFileAndLine
  COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/broken_content.sh
    $<TARGET_FILE:tamerlands-headless> ${CMAKE_SOURCE_DIR}/content ${CMAKE_BINARY_DIR}/test-data/broken-headless --frames 5)
if(TARGET tamerlands)
  add_test(NAME Desktop.BrokenContentNamesFileAndLine
    COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/broken_content.sh
      $<TARGET_FILE:tamerlands> ${CMAKE_SOURCE_DIR}/content ${CMAKE_BINARY_DIR}/test-data/broken-desktop
      --mute --screenshot ${CMAKE_BINARY_DIR}/test-data/broken-desktop/shot.png --frames 2)
endif()
# Script steps out of reach are refused before anything runs, naming the line.
foreach(step "wait 1e38" "walk 0 1 inf" "walk nan 0 1" "wait -1")
  string(REPLACE " " "_" name "${step}")
  add_test(NAME Headless.BadScriptStep.${name}
    COMMAND sh -c "d=$(mktemp -d) && printf 'wait 0.1\n${step}\n' > $d/s.txt && \"$<TARGET_FILE:tamerlands-headless>\" --data-dir $d --script $d/s.txt 2> $d/err; rc=$?; grep -q 's.txt:2: expected' $d/err && test $rc -eq 2; ok=$?; rm -rf $d; exit $ok")
endforeach()
# A scripted press that finds nothing to tap ends the run with 1 and names the line.
add_test(NAME Headless.ScriptPressOfMissingWidgetFails
  COMMAND sh -c "d=$(mktemp -d) && printf 'wait 0.1\\npress NoSuchButton\\n' > $d/s.txt && \"$<TARGET_FILE:tamerlands-headless>\" --data-dir $d --script $d/s.txt 2> $d/err; rc=$?; grep -q 's.txt:2: no widget on show named NoSuchButton' $d/err && test $rc -eq 1; ok=$?; rm -rf $d; exit $ok")
# Widget names hold spaces ("BoxTeam 1"): a press takes the rest of its line.
add_test(NAME Headless.ScriptPressNameIsTheRestOfTheLine
  COMMAND sh -c "d=$(mktemp -d) && printf 'wait 0.1\\npress BoxTeam 9/BtnChoice  \\n' > $d/s.txt && \"$<TARGET_FILE:tamerlands-headless>\" --data-dir $d --script $d/s.txt 2> $d/err; rc=$?; grep -q 's.txt:2: no widget on show named BoxTeam 9/BtnChoice$' $d/err && test $rc -eq 1; ok=$?; rm -rf $d; exit $ok")
# --verbose shows what the game does, not leftover debug lines (bare land and area
# numbers, a line a pet).
add_test(NAME Headless.VerboseHasNoDebugLeftovers
  COMMAND sh -c "d=$(mktemp -d) && \"$<TARGET_FILE:tamerlands-headless>\" --verbose --data-dir $d --frames 120 > $d/out 2>&1; ! grep -E '\\] (new pet|[0-9]+ [0-9]+$|co[0-9]+$)|: land [0-9]+ ' $d/out; ok=$?; rm -rf $d; exit $ok")

# Killed mid-play (the writer thread may be in the middle of a file), the saves
# on disk still read.
if(TARGET tamerlands-save)
  add_test(NAME Headless.AKillDuringPlayLeavesEverySaveFileReadable
    COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/kill_during_play.sh
      $<TARGET_FILE:tamerlands-headless> $<TARGET_FILE:tamerlands-save> ${CMAKE_BINARY_DIR}/test-data/kill-during-play)
endif()

# The long end-to-end run (label long-e2e; about half a minute): from an empty
# folder the bot reaches map 2 with no stuck report, and the same seed twice
# writes the same timeline byte for byte.
add_test(NAME Autoplay.LongE2E.ReachesMap2AndReplaysTheSameTimeline
  COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/autoplay_reaches_map.sh
    $<TARGET_FILE:tamerlands-headless> ${CMAKE_BINARY_DIR}/test-data/autoplay-map2 3 2)
set_tests_properties(Autoplay.LongE2E.ReachesMap2AndReplaysTheSameTimeline PROPERTIES LABELS long-e2e TIMEOUT 600)
# The whole teleport chain (label long-e2e; about half a minute): from an empty
# folder, with every video rewarded, the bot opens every land of maps 1 to 11 and
# stands on map 12 with no stuck report, twice alike. Every seed of 1-16 gets there
# (97-145 game minutes); seed 2 is the fastest. A change to the bot or the content
# that moves the run may make another seed the fastest: choose it again the same way.
add_test(NAME Autoplay.LongE2E.ReachesTheLastMapAndReplaysTheSameTimeline
  COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/autoplay_reaches_map.sh
    $<TARGET_FILE:tamerlands-headless> ${CMAKE_BINARY_DIR}/test-data/autoplay-map12 2 12 --ads reward)
# The longest test of the suite: started first, so the rest runs beside it.
set_tests_properties(Autoplay.LongE2E.ReachesTheLastMapAndReplaysTheSameTimeline PROPERTIES LABELS long-e2e TIMEOUT 900
  COST 1000)
# Killed (SIGKILL) a moment into each kind of activity in turn on one folder, the
# bot still reaches map 2 with no stuck report afterwards (label long-e2e).
add_test(NAME Autoplay.LongE2E.RestartsInTheMiddleOfEveryActivityStillFinish
  COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/autoplay_restart.sh
    $<TARGET_FILE:tamerlands-headless> ${CMAKE_BINARY_DIR}/test-data/autoplay-restart 3 2
    tame evolve fight gate heal fishing egg teleport)
set_tests_properties(Autoplay.LongE2E.RestartsInTheMiddleOfEveryActivityStillFinish PROPERTIES LABELS long-e2e TIMEOUT 900)
