# The save-file test of tests_core reads what the game wrote back through the save tool.
if(TARGET tests_core AND TARGET tamerlands-save)
  add_dependencies(tests_core tamerlands-save)
  target_compile_definitions(tests_core PRIVATE TAMERLANDS_SAVE_TOOL="$<TARGET_FILE:tamerlands-save>")
endif()
