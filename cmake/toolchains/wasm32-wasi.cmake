# WebAssembly on wasi-libc (WASI preview 1), built by clang 14 with Debian's
# wasi-libc and libc++ for wasm32, linked by wasm-ld; the build's programs and
# tests run under Node's WASI (wasm32-wasi-run.js). wasi-libc has no itoa or
# ltoa, and long is 32 bits: the stand-ins serve. binaryen, which the build
# does without, is there for the tests: clang runs its wasm-opt, where it
# finds one on PATH, on every link that optimises, and the tests hold the
# build to passing with it as without it.
set(debian_packages clang-14 lld-14 llvm-14 wasi-libc libc++-14-dev-wasm32 libc++abi-14-dev-wasm32 libclang-rt-14-dev-wasm32 nodejs wabt binaryen)
include(${CMAKE_CURRENT_LIST_DIR}/missing-tool.cmake)

# No shared libraries, no dynamic loader: CMake's Generic platform says so.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(triple wasm32-wasi)
find_program(CMAKE_C_COMPILER clang-14)
find_program(CMAKE_CXX_COMPILER clang++-14)
# llvm-ar indexes WebAssembly objects, which binutils' ar cannot.
foreach(tool IN ITEMS AR RANLIB NM OBJDUMP)
  string(TOLOWER ${tool} name)
  find_program(CMAKE_${tool} llvm-${name}-14)
endforeach()
find_program(SAMPLE_CONVERSIONS_WASM_LD wasm-ld-14)
if(CMAKE_CXX_COMPILER)
  # The builtins, which clang names whether they are there or not.
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} --target=${triple} -print-libgcc-file-name
                  OUTPUT_VARIABLE builtins OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()
if(NOT CMAKE_CXX_COMPILER OR NOT CMAKE_AR OR NOT SAMPLE_CONVERSIONS_WASM_LD OR NOT EXISTS "${builtins}"
   OR NOT EXISTS /usr/lib/${triple}/libc.a OR NOT EXISTS /usr/lib/${triple}/libc++.a)
  missing_tool("clang++-14, wasm-ld-14, llvm-ar-14, wasi-libc, or libc++ or compiler-rt for wasm32-wasi, not found")
endif()
set(CMAKE_C_COMPILER_TARGET ${triple})
set(CMAKE_CXX_COMPILER_TARGET ${triple})
set(CMAKE_EXECUTABLE_SUFFIX_CXX .wasm)
# Debian's libc++abi for wasm32 is built without exceptions (no __cxa_throw),
# which clang would otherwise compile C++ for.
set(CMAKE_CXX_FLAGS_INIT -fno-exceptions)

# wasi-libc has no stack protector (__stack_chk_guard, __stack_chk_fail),
# which clang's checks find only at the link, and a module has no pages to
# protect, no RELRO nor PIE: memory is the module's alone, and its code not in
# it. Cache defaults, set before the checks would run.
set(SAMPLE_CONVERSIONS_HARDEN OFF CACHE BOOL "wasi-libc has no stack protector, and a module no RELRO or PIE")
# Every link is static, compiler-rt's builtins included: clang ignores
# -static-libgcc, with a warning.
set(SAMPLE_CONVERSIONS_HAS_STATIC_LIBGCC OFF CACHE BOOL "wasm-ld links the builtins statically anyway")

# Node 18.17 and later take WASI's version, which Node 20 requires.
find_program(SAMPLE_CONVERSIONS_NODE NAMES node nodejs)
if(SAMPLE_CONVERSIONS_NODE)
  execute_process(COMMAND ${SAMPLE_CONVERSIONS_NODE} --version OUTPUT_VARIABLE node_version
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  string(REGEX REPLACE "^v" "" node_version "${node_version}")
endif()
if(NOT SAMPLE_CONVERSIONS_NODE OR node_version VERSION_LESS 18.17)
  missing_tool("Node.js 18.17 or later not found (${node_version})")
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${SAMPLE_CONVERSIONS_NODE} --no-warnings --experimental-wasi-unstable-preview1
                                  ${CMAKE_CURRENT_LIST_DIR}/wasm32-wasi-run.js)
# The runner's own tests: a program that traps, a file that is no module, a
# module that cannot be instantiated.
set(SAMPLE_CONVERSIONS_EMULATOR_TESTS_DIR ${CMAKE_CURRENT_LIST_DIR}/wasm32-wasi-run-test)

# The binary test reads the module's imports with wabt's wasm-objdump, which
# names them; llvm-objdump 14 does not.
find_program(SAMPLE_CONVERSIONS_WASM_OBJDUMP wasm-objdump)
if(NOT SAMPLE_CONVERSIONS_WASM_OBJDUMP)
  missing_tool("wasm-objdump not found")
endif()
# What the program may import from WASI, each for its reason: the writes of
# stdout's one flush, and stderr's message (fd_write); whether a stream is a
# terminal, which sets its buffering (fd_fdstat_get); stdio's seek, which
# every stream's FILE names (fd_seek); the close of stdout, checked
# (fd_close); exit with main's status (proc_exit). Nothing that reads the
# environment, the arguments, a clock or a file.
set(SAMPLE_CONVERSIONS_ALLOWED_IMPORTS fd_close fd_fdstat_get fd_seek fd_write proc_exit)

# Node's WASI does the program's writes and closes among Node's own system
# calls, on threads of Node's: strace cannot single out the program's, nor
# can a file system of the tests' fail them as the program's.
set(SAMPLE_CONVERSIONS_IO_OUTSIDE_PROGRAM
    "Node's WASI does the program's writes and closes, among Node's own system calls")
# Node opens /dev/null in place of a standard stream that is closed when it
# starts, before the program runs: the program's writes there succeed.
set(SAMPLE_CONVERSIONS_CLOSED_STREAMS_REOPENED
    "Node opens /dev/null in place of a closed standard stream before the program starts")
# WASI has no signals, and Node ignores SIGPIPE: a write to a pipe that nobody
# reads fails with EPIPE, and the program says so, as a write error.
set(SAMPLE_CONVERSIONS_PIPE_WRITE_FAILS "WASI has no signals: the write fails with EPIPE")
# wasi-libc has no dup, dup2 or mkstemp, with which GoogleTest captures the
# standard streams, nor threads, which it does without; GoogleTest's own
# build asks for exceptions, which the C++ library lacks.
set(SAMPLE_CONVERSIONS_GTEST_OPTIONS -DGTEST_HAS_STREAM_REDIRECTION=0 -fno-exceptions)

# Nothing of the host's, its GoogleTest among them, is found for the target.
set(CMAKE_FIND_ROOT_PATH /usr/lib/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
