# Tests that hold the sources to .clang-format and keep cppcheck quiet on them.
# clang-tidy runs as the lint preset compiles (CMAKE_CXX_CLANG_TIDY), so its
# findings fail the build.

# The project's own sources, as git knows them: a build tree, wherever it
# is, brings none, and sources built only for other platforms are in.
find_package(Git REQUIRED)
execute_process(COMMAND ${GIT_EXECUTABLE} ls-files --full-name -- *.cpp *.h
                WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE sources
                RESULT_VARIABLE status OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT status EQUAL 0 OR NOT sources)
  message(FATAL_ERROR "The lint checks need a git checkout of the sources: git ls-files failed")
endif()
string(REPLACE "\n" ";" sources "${sources}")
list(TRANSFORM sources PREPEND ${PROJECT_SOURCE_DIR}/)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/.git/index)

find_program(SAMPLE_CONVERSIONS_CLANG_FORMAT clang-format REQUIRED)
add_test(NAME lint.clang-format
         COMMAND ${SAMPLE_CONVERSIONS_CLANG_FORMAT} --dry-run --Werror ${sources})

find_program(SAMPLE_CONVERSIONS_CPPCHECK cppcheck REQUIRED)
add_test(NAME lint.cppcheck
         COMMAND ${SAMPLE_CONVERSIONS_CPPCHECK} --project=${PROJECT_BINARY_DIR}/compile_commands.json
                 --library=googletest --enable=warning,style,performance,portability --std=c++17
                 --inline-suppr --suppress=missingIncludeSystem --error-exitcode=1 --quiet)
