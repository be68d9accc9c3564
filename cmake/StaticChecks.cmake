# Tests that hold the sources to .clang-format and keep cppcheck quiet on them.
# clang-tidy runs as the lint preset compiles (CMAKE_CXX_CLANG_TIDY), so its
# findings fail the build.

# The project's own sources, as git knows them: a build tree, wherever it
# is, brings none, and sources built only for other platforms are in.
find_package(Git QUIET)
if(NOT GIT_FOUND)
  message(FATAL_ERROR "The lint checks list the sources with git (Debian: apt-get install git)")
endif()
execute_process(COMMAND ${GIT_EXECUTABLE} ls-files --full-name -- *.cpp *.h
                WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE sources
                RESULT_VARIABLE status OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT status EQUAL 0 OR NOT sources)
  message(FATAL_ERROR "The lint checks need a git checkout of the sources: git ls-files failed")
endif()
string(REPLACE "\n" ";" sources "${sources}")
list(TRANSFORM sources PREPEND ${PROJECT_SOURCE_DIR}/)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/.git/index)

# Each tool comes in the Debian package of its own name.
set(tools clang-format cppcheck)
if(CMAKE_CXX_CLANG_TIDY)
  list(APPEND tools clang-tidy)
endif()
foreach(tool IN LISTS tools)
  string(TOUPPER ${tool} variable)
  string(REPLACE "-" "_" variable ${variable})
  find_program(SAMPLE_CONVERSIONS_${variable} ${tool})
  if(NOT SAMPLE_CONVERSIONS_${variable})
    message(FATAL_ERROR "The lint checks need ${tool} (Debian: apt-get install ${tool})")
  endif()
endforeach()

add_test(NAME lint.clang-format
         COMMAND ${SAMPLE_CONVERSIONS_CLANG_FORMAT} --dry-run --Werror ${sources})

add_test(NAME lint.cppcheck
         COMMAND ${SAMPLE_CONVERSIONS_CPPCHECK} --project=${PROJECT_BINARY_DIR}/compile_commands.json
                 --library=googletest --enable=warning,style,performance,portability --std=c++17
                 --inline-suppr --suppress=missingIncludeSystem --error-exitcode=1 --quiet)
