# Save-file tests that take more than one program: the save tool end to end, and
# the conformance of our MS-NRBF reader and writer against Mono's BinaryFormatter.
# (This folder is not one of the unit-test folders, so its sources are built only
# here.)
set(saves_source ${CMAKE_CURRENT_LIST_DIR})
set(saves_work ${CMAKE_CURRENT_BINARY_DIR}/saves)

if(TARGET tamerlands-save)
  add_test(NAME save_tool.round_trip_and_errors
    COMMAND bash ${saves_source}/tool_test.sh $<TARGET_FILE:tamerlands-save> ${saves_work}/tool)
endif()

add_executable(save_conformance ${saves_source}/mono/SaveConformance.cpp)
target_link_libraries(save_conformance PRIVATE game)
target_include_directories(save_conformance PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})

find_program(TAMERLANDS_MCS mcs)
find_program(TAMERLANDS_MONO mono)
if(TAMERLANDS_MCS AND TAMERLANDS_MONO)
  # Named after our library, so the classes Mono writes carry the library name
  # the game writes.
  set(mono_program ${saves_work}/mono/Tamerlands.Saves.exe)
  add_custom_command(OUTPUT ${mono_program}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${saves_work}/mono
    COMMAND ${TAMERLANDS_MCS} -nologo -warnaserror -out:${mono_program} ${saves_source}/mono/Conformance.cs
    DEPENDS ${saves_source}/mono/Conformance.cs
    COMMENT "Building the Mono save conformance program")
  add_custom_target(save_conformance_mono ALL DEPENDS ${mono_program})

  add_test(NAME save_conformance.mono_writes COMMAND ${TAMERLANDS_MONO} ${mono_program} write ${saves_work}/from_mono)
  add_test(NAME save_conformance.we_read_mono COMMAND save_conformance check ${saves_work}/from_mono)
  add_test(NAME save_conformance.we_write COMMAND save_conformance write ${saves_work}/from_us)
  add_test(NAME save_conformance.mono_reads_ours COMMAND ${TAMERLANDS_MONO} ${mono_program} check ${saves_work}/from_us)
  set_tests_properties(save_conformance.mono_writes PROPERTIES FIXTURES_SETUP save_mono_files)
  set_tests_properties(save_conformance.we_read_mono PROPERTIES FIXTURES_REQUIRED save_mono_files)
  set_tests_properties(save_conformance.we_write PROPERTIES FIXTURES_SETUP save_our_files)
  set_tests_properties(save_conformance.mono_reads_ours PROPERTIES FIXTURES_REQUIRED save_our_files)
  if(TARGET tamerlands-save)
    add_test(NAME save_conformance.tool_dumps_mono
      COMMAND bash -c "set -e; for f in \"$1\"/*.bin; do \"$0\" dump \"$f\" >/dev/null; done"
              $<TARGET_FILE:tamerlands-save> ${saves_work}/from_mono)
    set_tests_properties(save_conformance.tool_dumps_mono PROPERTIES FIXTURES_REQUIRED save_mono_files)
  endif()
else()
  message(WARNING "mono or mcs not found: the save conformance tests against Mono are skipped. "
                  "Install mono-mcs and mono-runtime (scripts/setup.sh does).")
  if(DEFINED ENV{CI})
    # In CI the conformance must run; say so as a failing test rather than break the build.
    add_test(NAME save_conformance.mono_missing
      COMMAND bash -c "echo 'mono or mcs missing: the save conformance against Mono did not run' >&2; exit 1")
  endif()
endif()

# A libFuzzer target for the reader, where the compiler is clang (configure a build
# folder with CXX=clang++; not built by default, not needed in CI). It compiles the
# reader itself with coverage, so it takes the sources rather than the libraries.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  file(GLOB fuzz_nrbf_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/nrbf/*.cpp)
  add_executable(fuzz_save_reader EXCLUDE_FROM_ALL ${saves_source}/fuzz/FuzzSaveReader.cpp ${fuzz_nrbf_sources}
    ${CMAKE_SOURCE_DIR}/src/data/SaveRecordCodec.cpp ${CMAKE_SOURCE_DIR}/src/data/SaveRecordJson.cpp)
  target_include_directories(fuzz_save_reader PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_compile_options(fuzz_save_reader PRIVATE -fsanitize=fuzzer,address,undefined
    -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(fuzz_save_reader PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(fuzz_save_reader PRIVATE nlohmann_json::nlohmann_json fmt::fmt)
endif()
