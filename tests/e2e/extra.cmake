# The runner tests start the headless binary itself.
if(TARGET tests_e2e)
  add_dependencies(tests_e2e tamerlands-headless)
endif()
# Fifty seeded scripts that fight and travel between the three maps, run by the
# headless game three at a time; each must exit 0 with no stale reference logged.
if(TARGET tamerlands-headless)
  add_test(NAME Headless.RandomTravel
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/random_travel.sh $<TARGET_FILE:tamerlands-headless>
      ${CMAKE_BINARY_DIR}/test-data/random-travel 50 3)
  set_tests_properties(Headless.RandomTravel PROPERTIES TIMEOUT 1500)
endif()
