# The desktop game: its command line, and a real window under Xvfb whose
# screenshot must be a picture of the right size, not a blank.
if(TARGET tamerlands)
  add_executable(check_screenshot ${CMAKE_CURRENT_LIST_DIR}/check_screenshot.cpp)
  target_include_directories(check_screenshot PRIVATE /usr/include/stb)

  # Not a test: pictures of the inventory and evolution screens for a person to look at.
  add_executable(collection_shots ${CMAKE_CURRENT_LIST_DIR}/collection_shots.cpp)
  target_link_libraries(collection_shots PRIVATE game platform_sdl)
  # Not a test either: the map screen, the settings panel, the squad-slot panel and a dungeon.
  add_executable(screen_shots ${CMAKE_CURRENT_LIST_DIR}/screen_shots.cpp)
  target_link_libraries(screen_shots PRIVATE game platform_sdl)

  add_test(NAME Desktop.Help COMMAND tamerlands --help)
  foreach(bad "--no-such-flag" "--window;huge" "--window;10x10" "--walk;2,0" "--frames;5" "--screenshot" "--ads;always"
          "--screenshot;s.png;--walk;nan,0" "--dungeon" "--press;BtnClose" "--press;BtnClose@3")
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
    # Under the sanitizers the leak check at exit must see past the libraries under
    # the window: SDL's D-Bus leftovers are listed in lsan.supp, and Mesa's software
    # driver is preloaded so that it stays mapped to the end. Mesa unloads it when
    # the display closes, and the blocks its globals still held would look leaked.
    set(shot_game "'$<TARGET_FILE:tamerlands>'")
    if(TAMERLANDS_ASAN)
      execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libasan.so
        OUTPUT_VARIABLE asan_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
      find_file(TAMERLANDS_SOFTWARE_GL_DRIVER swrast_dri.so
        PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/dri /usr/lib64/dri /usr/lib/dri NO_DEFAULT_PATH)
      set(shot_preload "")
      if(TAMERLANDS_SOFTWARE_GL_DRIVER)
        # The sanitizer runtime must stay the first library loaded.
        set(shot_preload "LD_PRELOAD='${asan_runtime} ${TAMERLANDS_SOFTWARE_GL_DRIVER}'")
      else()
        message(STATUS "swrast_dri.so not found: the screenshot test may report Mesa's blocks as leaks")
      endif()
      set(shot_game "env ${shot_preload} \
LSAN_OPTIONS=\"\${LSAN_OPTIONS:+\$LSAN_OPTIONS:}suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp\" ${shot_game}")
    endif()
    add_test(NAME Desktop.ScreenshotUnderXvfb
      COMMAND sh -c "rm -rf '${shot_dir}' && mkdir -p '${shot_dir}' && \
LIBGL_ALWAYS_SOFTWARE=1 '${XVFB_RUN}' -a -s '-screen 0 540x960x24' \
${shot_game} --data-dir '${shot_dir}/data' --mute --screenshot '${shot_dir}/shot.png' --frames 300 && \
'$<TARGET_FILE:check_screenshot>' '${shot_dir}/shot.png' 540 960 16")
    set_tests_properties(Desktop.ScreenshotUnderXvfb PROPERTIES TIMEOUT 120)
    # --frame-stats reports, at exit, every step and the drawn frame of a short run.
    set(stats_dir ${CMAKE_BINARY_DIR}/test-data/desktop-frame-stats)
    add_test(NAME Desktop.FrameStatsAtExit
      COMMAND sh -c "rm -rf '${stats_dir}' && mkdir -p '${stats_dir}' && \
LIBGL_ALWAYS_SOFTWARE=1 '${XVFB_RUN}' -a -s '-screen 0 540x960x24' \
${shot_game} --data-dir '${stats_dir}/data' --mute --frame-stats --screenshot '${stats_dir}/shot.png' --frames 30 \
> '${stats_dir}/out.txt' && cat '${stats_dir}/out.txt' && \
grep -Eq 'simulation \\(per step\\) +30 ' '${stats_dir}/out.txt' && \
grep -Eq 'render \\(per drawn frame\\) +1 ' '${stats_dir}/out.txt'")
    set_tests_properties(Desktop.FrameStatsAtExit PROPERTIES TIMEOUT 120)
    # The start-up timing run plays as for a person (the interactive loop) and must
    # close by itself once the first frame is up.
    set(first_dir ${CMAKE_BINARY_DIR}/test-data/desktop-first-frame)
    add_test(NAME Desktop.QuitAfterFirstFrame
      COMMAND sh -c "rm -rf '${first_dir}' && mkdir -p '${first_dir}' && \
LIBGL_ALWAYS_SOFTWARE=1 '${XVFB_RUN}' -a -s '-screen 0 540x960x24' \
${shot_game} --data-dir '${first_dir}/data' --mute --verbose --quit-after-first-frame \
> '${first_dir}/out.txt' 2>&1; code=$?; cat '${first_dir}/out.txt'; test $code -eq 0 && \
grep -q 'first frame' '${first_dir}/out.txt'")
    set_tests_properties(Desktop.QuitAfterFirstFrame PROPERTIES TIMEOUT 60)
  else()
    message(STATUS "xvfb-run not found: the desktop screenshot test is skipped")
  endif()
endif()

# Sound synthesis and the game's sound library (no device needed).
add_executable(tests_desktop ${CMAKE_CURRENT_LIST_DIR}/SoundLibraryTest.cpp)
target_link_libraries(tests_desktop PRIVATE game GTest::gtest_main)
# The renderer's geometry (meshes, levels of detail) and its fonts, without a window.
if(TARGET platform_sdl)
  target_sources(tests_desktop PRIVATE ${CMAKE_CURRENT_LIST_DIR}/RenderDetailTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FontAtlasTest.cpp)
  target_link_libraries(tests_desktop PRIVATE platform_sdl)
endif()
gtest_discover_tests(tests_desktop DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
