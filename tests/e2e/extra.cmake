# The runner tests start the headless binary itself.
if(TARGET tests_e2e)
  add_dependencies(tests_e2e tamerlands-headless)
endif()
