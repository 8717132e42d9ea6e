# The desktop game: its command line, and a real window under Xvfb whose
# screenshot must be a picture of the right size, not a blank.
if(TARGET tamerlands)
  add_executable(check_screenshot ${CMAKE_CURRENT_LIST_DIR}/check_screenshot.cpp)
  target_include_directories(check_screenshot PRIVATE /usr/include/stb)

  add_test(NAME Desktop.Help COMMAND tamerlands --help)
  foreach(bad "--no-such-flag" "--window;huge" "--window;10x10" "--walk;2,0" "--frames;5" "--screenshot")
    string(REPLACE ";" "_" name "${bad}")
    string(REPLACE "-" "" name "${name}")
    string(REPLACE "," "_" name "${name}")
    list(JOIN bad " " args)
    add_test(NAME Desktop.BadFlag.${name}
      COMMAND sh -c "\"$<TARGET_FILE:tamerlands>\" ${args} --mute; test $? -eq 2")
  endforeach()

  find_program(XVFB_RUN xvfb-run)
  if(XVFB_RUN)
    set(shot_dir ${CMAKE_BINARY_DIR}/test-data/desktop-shot)
    add_test(NAME Desktop.ScreenshotUnderXvfb
      COMMAND sh -c "rm -rf '${shot_dir}' && mkdir -p '${shot_dir}' && \
LIBGL_ALWAYS_SOFTWARE=1 '${XVFB_RUN}' -a -s '-screen 0 540x960x24' \
'$<TARGET_FILE:tamerlands>' --data-dir '${shot_dir}/data' --mute --screenshot '${shot_dir}/shot.png' --frames 300 && \
'$<TARGET_FILE:check_screenshot>' '${shot_dir}/shot.png' 540 960 16")
    set_tests_properties(Desktop.ScreenshotUnderXvfb PROPERTIES TIMEOUT 120)
  else()
    message(STATUS "xvfb-run not found: the desktop screenshot test is skipped")
  endif()
endif()

# Sound synthesis and the game's sound library (no device needed).
add_executable(tests_desktop ${CMAKE_CURRENT_LIST_DIR}/SoundLibraryTest.cpp)
target_link_libraries(tests_desktop PRIVATE game GTest::gtest_main)
gtest_discover_tests(tests_desktop DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
