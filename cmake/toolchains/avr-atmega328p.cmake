# An ATmega328P (the Arduino Uno's 8-bit AVR) on avr-libc: a 16-bit int, a
# 32-bit long, no C++ library, and itoa, ltoa and utoa of the C library's
# own. The programs run on simavr's simulated microcontroller, through a
# runner built for the build machine (avr-simavr-runner/), with stdout and
# stderr on the chip's first serial port (avr-usart0-console.c).
set(debian_packages gcc-avr avr-libc binutils-avr libsimavr-dev libelf-dev pkg-config)
include(${CMAKE_CURRENT_LIST_DIR}/missing-tool.cmake)

set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR avr)
set(mcu atmega328p)

find_program(CMAKE_C_COMPILER avr-gcc)
find_program(CMAKE_CXX_COMPILER avr-g++)
if(NOT CMAKE_C_COMPILER OR NOT CMAKE_CXX_COMPILER)
  missing_tool("avr-gcc or avr-g++ not found")
endif()
find_file(SAMPLE_CONVERSIONS_SIMAVR_HEADER sim_avr.h PATHS /usr/include/simavr NO_CMAKE_FIND_ROOT_PATH)
if(NOT SAMPLE_CONVERSIONS_SIMAVR_HEADER)
  missing_tool("simavr's library (sim_avr.h) not found")
endif()

# The console: stdout and stderr on USART0, bound in the start-up, which
# every program of the target links. C, for avr-g++ takes no
# FDEV_SETUP_STREAM: the build enables C for it, compiles it as a part of
# the build and links it into every program (cmake/ProjectOptions.cmake).
set(SAMPLE_CONVERSIONS_START_UP_SOURCE ${CMAKE_CURRENT_LIST_DIR}/avr-usart0-console.c)

set(CMAKE_C_FLAGS_INIT "-mmcu=${mcu}")
set(CMAKE_CXX_FLAGS_INIT "-mmcu=${mcu}")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-mmcu=${mcu}")
# The default printf has no floating point: the program's %g needs this one.
set(CMAKE_CXX_STANDARD_LIBRARIES_INIT "-Wl,-u,vfprintf -lprintf_flt -lm")

# The runner, a program of the build machine that the tests' build makes
# from its sources (SAMPLE_CONVERSIONS_EMULATOR_SOURCE_DIR) where this names it.
set(SAMPLE_CONVERSIONS_EMULATOR_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/avr-simavr-runner)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/avr-simavr-runner/run-under-simavr -m ${mcu} -f 16000000)

set(CMAKE_FIND_ROOT_PATH /usr/lib/avr)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The program's standard streams are the serial port, whose bytes the
# runner writes on its standard output: standard error comes out there too,
# and no file, pipe or closed stream of a test reaches the program.
set(SAMPLE_CONVERSIONS_CONSOLE_STREAMS
    "the program's standard streams are the simulated chip's serial port, standard error too, whose bytes the runner writes on its own standard output")
# One port for both streams: what the program writes to standard error
# comes out on the runner's standard output, after what it wrote before.
set(SAMPLE_CONVERSIONS_STDERR_ON_STDOUT
    "standard error and standard output are the one serial port, whose bytes the runner writes on its standard output")
# The runner writes the port's bytes itself, one by one, and avr-libc's
# streams have no buffer (no setvbuf, no _IOFBF): no write or close of the
# program's is a system call to count or to fail.
set(SAMPLE_CONVERSIONS_IO_OUTSIDE_PROGRAM
    "the simulator's runner writes the serial port's bytes itself, and avr-libc's streams have no buffer to write at once")
# Hardening the chip cannot have: no loader, no virtual memory, and so
# nothing to relocate read-only or place at random; avr-libc has no
# fortified printf, and avr-gcc no stack protector for the AVR.
set(SAMPLE_CONVERSIONS_NO_FULL_RELRO "a microcontroller's program has no loader to make its relocations read-only")
set(SAMPLE_CONVERSIONS_NO_PIE "a microcontroller's program runs at the one address its flash has, with no loader to move it")
set(SAMPLE_CONVERSIONS_NO_PRINTF_CHK "avr-libc has no fortified printf (__printf_chk)")
set(SAMPLE_CONVERSIONS_NO_STACK_PROTECTOR
    "avr-gcc has no stack protector for the chip (\"-fstack-protector not supported for this target\"), and avr-libc no guard for it (-lssp)")
# A microcontroller has no command line.
set(SAMPLE_CONVERSIONS_NO_ARGUMENTS "a program on the microcontroller gets no arguments")
set(SAMPLE_CONVERSIONS_NO_GTEST "GoogleTest needs a C++ library, which avr-g++ has none of")
# avr-libc's <stdlib.h> makes itoa and ltoa inline: with a constant radix
# they call __itoa_ncheck and __ltoa_ncheck, and a build that inlines
# nothing (Debug) calls the out-of-line itoa and ltoa (__itoa and __ltoa
# too, at one address). The binary test looks for one of each in main and
# in libc.a.
set(SAMPLE_CONVERSIONS_CONVERSION_ROUTINES "__itoa_ncheck|itoa" "__ltoa_ncheck|ltoa")
