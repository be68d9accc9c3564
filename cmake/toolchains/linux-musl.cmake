# 64-bit x86 Linux on musl 1.2 (Debian's musl-tools), built by the host's GCC
# through musl-tools' driver rules for gcc. Debian ships no C++ library for
# musl: the program and the stand-ins need only libstdc++'s freestanding
# headers, and GoogleTest cannot be built (its tests show as skipped). The
# program runs as it is.
set(debian_packages musl-tools gcc g++)
include(${CMAKE_CURRENT_LIST_DIR}/missing-tool.cmake)

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
# A static PIE, which brings its C library with it and so runs on any Linux,
# where a dynamic one would need musl's loader installed. A cache default,
# which -DSAMPLE_CONVERSIONS_STATIC=OFF overrides.
set(SAMPLE_CONVERSIONS_STATIC ON CACHE BOOL "Link the program as a static PIE, which needs no shared library")
set(SAMPLE_CONVERSIONS_NO_GTEST "Debian ships no C++ library for musl, which GoogleTest needs")

set(musl_dir /usr/lib/x86_64-linux-musl)
find_program(CMAKE_C_COMPILER x86_64-linux-gnu-gcc)
find_program(CMAKE_CXX_COMPILER x86_64-linux-gnu-g++)
if(NOT CMAKE_C_COMPILER OR NOT CMAKE_CXX_COMPILER OR NOT EXISTS ${musl_dir}/musl-gcc.specs)
  missing_tool("musl-tools' driver rules for gcc, or g++, not found")
endif()

# musl-tools' rules alone turn -static-pie into a dynamic PIE, and a link
# check still passes: a static PIE starts from rcrt1.o and links with
# --no-dynamic-linker. These driver rules, read after musl's, add that.
set(static_pie_rules ${CMAKE_BINARY_DIR}/musl-static-pie-rules)
file(WRITE ${static_pie_rules} "%rename startfile musl_startfile
%rename link musl_link

*startfile:
%{static-pie:${musl_dir}/rcrt1.o ${musl_dir}/crti.o crtbeginS.o%s;:%(musl_startfile)}

*link:
%(musl_link) %{static-pie:-static -pie --no-dynamic-linker -z text}
")
# musl's headers first, then libstdc++'s, whose headers ask glibc's version.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -dumpversion OUTPUT_VARIABLE gcc_major
                OUTPUT_STRIP_TRAILING_WHITESPACE)
string(JOIN " " CMAKE_CXX_FLAGS_INIT
       -isystem /usr/include/c++/${gcc_major} -isystem /usr/include/x86_64-linux-gnu/c++/${gcc_major}
       "-D'__GLIBC_PREREQ(a,b)=0'")
# The rules' files, for the compiler and the link alike. The build folder's
# path may hold a space, which a flags string cannot keep in one argument:
# these take each file as one.
add_compile_options(-specs=${musl_dir}/musl-gcc.specs -specs=${static_pie_rules})
add_link_options(-specs=${musl_dir}/musl-gcc.specs -specs=${static_pie_rules})
# g++ would add -lstdc++, glibc's, which a dynamic program would then need at
# run time: gcc links, with the same flags.
set(CMAKE_CXX_LINK_EXECUTABLE
    "${CMAKE_C_COMPILER} <FLAGS> <CMAKE_CXX_LINK_FLAGS> <LINK_FLAGS> <OBJECTS> -o <TARGET> <LINK_LIBRARIES>")

# musl 1.2.3's rcrt1.o does not apply packed relative relocations (DT_RELR):
# a static PIE with them crashes before main. Set before CMake checks for them.
set(SAMPLE_CONVERSIONS_HAS_PACK_RELATIVE_RELOCS OFF CACHE BOOL "musl's rcrt1.o cannot apply DT_RELR")

# musl has no _FORTIFY_SOURCE: the flag is taken and does nothing.
set(SAMPLE_CONVERSIONS_NO_PRINTF_CHK "musl has no fortified printf (__printf_chk)")

# What musl's strerror says where its text is not glibc's.
set(SAMPLE_CONVERSIONS_STRERROR_EIO "I/O error")
set(SAMPLE_CONVERSIONS_STRERROR_EDQUOT "Quota exceeded")

set(CMAKE_FIND_ROOT_PATH ${musl_dir})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
