# sample_conversions_options: what every target of the project compiles and
# links with. Nothing here is set globally.

include(CheckLinkerFlag)

add_library(sample_conversions_options INTERFACE)
target_compile_features(sample_conversions_options INTERFACE cxx_std_17)

if(MSVC)
  target_compile_options(sample_conversions_options INTERFACE /W4 /permissive-)
  # itoa, ltoa and strerror are the routines this program is about: no
  # deprecation warnings for their names.
  target_compile_definitions(sample_conversions_options
                             INTERFACE _CRT_NONSTDC_NO_DEPRECATE _CRT_SECURE_NO_WARNINGS)
else()
  target_compile_options(
    sample_conversions_options
    INTERFACE -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow
              -Wold-style-cast -Wcast-qual -Wformat=2 -Wdouble-promotion
              -Wmissing-declarations -Wundef)
endif()

if(MINGW)
  # The C++ and GCC runtimes go into the exe, so that it needs no DLL but
  # KERNEL32.dll and msvcrt.dll and runs on a bare Windows.
  target_link_options(sample_conversions_options INTERFACE -static)
endif()

check_linker_flag(CXX LINKER:--as-needed SAMPLE_CONVERSIONS_LINKER_AS_NEEDED)
