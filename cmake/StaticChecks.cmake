# Tests that hold the sources to .clang-format and keep cppcheck quiet on them.
# clang-tidy runs as the lint preset compiles (CMAKE_CXX_CLANG_TIDY), so its
# findings fail the build.

file(GLOB_RECURSE sources CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/*.cpp ${PROJECT_SOURCE_DIR}/*.h)
list(FILTER sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/build/")

find_program(SAMPLE_CONVERSIONS_CLANG_FORMAT clang-format REQUIRED)
add_test(NAME lint.clang-format
         COMMAND ${SAMPLE_CONVERSIONS_CLANG_FORMAT} --dry-run --Werror ${sources})

find_program(SAMPLE_CONVERSIONS_CPPCHECK cppcheck REQUIRED)
add_test(NAME lint.cppcheck
         COMMAND ${SAMPLE_CONVERSIONS_CPPCHECK} --project=${PROJECT_BINARY_DIR}/compile_commands.json
                 --library=googletest --enable=warning,style,performance,portability --std=c++17
                 --inline-suppr --suppress=missingIncludeSystem --error-exitcode=1 --quiet)
