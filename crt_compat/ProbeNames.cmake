# crt_compat_probe_names(SOURCE FOUND PATTERN... [OPTIONS OPTION...])
#
# Compiles SOURCE, a path, to an object as the stand-ins are compiled (-O2,
# C++17, and each OPTION), and sets FOUND to the list of the PATTERNs, each
# a regular expression, that a string of the object matches: a name the
# object holds, such as a routine of the compiler's runtime it calls, tells
# what the compiler made of the code. Stops the configure step where the
# compile fails.
function(crt_compat_probe_names source found)
  cmake_parse_arguments(PARSE_ARGV 2 probe "" "" "OPTIONS")
  get_filename_component(name ${source} NAME)
  set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
  set(object ${CMAKE_CURRENT_BINARY_DIR}/${name}${CMAKE_STATIC_LIBRARY_SUFFIX})
  try_compile(compiled SOURCES ${source} NO_CACHE
              COMPILE_DEFINITIONS -O2 ${probe_OPTIONS} CXX_STANDARD 17 COPY_FILE ${object})
  if(NOT compiled)
    message(FATAL_ERROR "crt_compat: ${CMAKE_CXX_COMPILER} could not compile ${name}")
  endif()
  set(names "")
  foreach(pattern IN LISTS probe_UNPARSED_ARGUMENTS)
    file(STRINGS ${object} matches REGEX "${pattern}")
    if(matches)
      list(APPEND names "${pattern}")
    endif()
  endforeach()
  set(${found} "${names}" PARENT_SCOPE)
endfunction()
