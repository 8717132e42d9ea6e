# The world data and the map scenes are generated; what is committed must be what
# the generators make, so a hand edit of a generated file (or a generator change
# whose output was not committed) fails here.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  add_test(NAME Content.GeneratedWorldsAndScenesAreCurrent
    COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/generated_content_is_current.sh ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/content)
endif()
