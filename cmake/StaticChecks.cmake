# Tests that hold the sources to .clang-format and keep cppcheck quiet on them.
# clang-tidy runs as the lint preset compiles (CMAKE_CXX_CLANG_TIDY), so its
# findings fail the build.

# The project's own sources: those of its targets, in every folder it adds,
# that lie in the source tree. A build tree, wherever it is, brings none.
function(collect_sources directory out)
  set(found "")
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(target_sources ${target} SOURCES)
    get_target_property(target_directory ${target} SOURCE_DIR)
    foreach(source IN LISTS target_sources)
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${target_directory} NORMALIZE)
      cmake_path(IS_PREFIX PROJECT_SOURCE_DIR ${source} in_source_tree)
      cmake_path(IS_PREFIX PROJECT_BINARY_DIR ${source} in_build_tree)
      if(in_source_tree AND NOT in_build_tree AND source MATCHES "\\.(cpp|h)$")
        list(APPEND found ${source})
      endif()
    endforeach()
  endforeach()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    collect_sources(${subdirectory} subdirectory_sources)
    list(APPEND found ${subdirectory_sources})
  endforeach()
  list(REMOVE_DUPLICATES found)
  set(${out} ${found} PARENT_SCOPE)
endfunction()
collect_sources(${PROJECT_SOURCE_DIR} sources)

find_program(SAMPLE_CONVERSIONS_CLANG_FORMAT clang-format REQUIRED)
add_test(NAME lint.clang-format
         COMMAND ${SAMPLE_CONVERSIONS_CLANG_FORMAT} --dry-run --Werror ${sources})

find_program(SAMPLE_CONVERSIONS_CPPCHECK cppcheck REQUIRED)
add_test(NAME lint.cppcheck
         COMMAND ${SAMPLE_CONVERSIONS_CPPCHECK} --project=${PROJECT_BINARY_DIR}/compile_commands.json
                 --library=googletest --enable=warning,style,performance,portability --std=c++17
                 --inline-suppr --suppress=missingIncludeSystem --error-exitcode=1 --quiet)
