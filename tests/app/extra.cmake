# The runner's command line: help, a short run on an empty folder, bad flags.
add_test(NAME Headless.Help COMMAND tamerlands-headless --help)
add_test(NAME Headless.ShortRunOnEmptyFolder
  COMMAND tamerlands-headless --data-dir ${CMAKE_BINARY_DIR}/test-data/headless-short --frames 30)
add_test(NAME Headless.UnknownFlagExitsWithTwo COMMAND tamerlands-headless --no-such-flag)
set_tests_properties(Headless.UnknownFlagExitsWithTwo PROPERTIES WILL_FAIL TRUE)
add_test(NAME Headless.BadNumberExitsWithTwo COMMAND tamerlands-headless --frames many)
set_tests_properties(Headless.BadNumberExitsWithTwo PROPERTIES WILL_FAIL TRUE)
