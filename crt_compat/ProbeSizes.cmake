# crt_compat_probe_sizes(SOURCE DEFINITION PLAIN_SIZE OTHER_SIZE)
#
# Compiles SOURCE, a path, to an object twice, as the stand-ins are
# compiled (-O2, C++17), plain and with -DDEFINITION, and sets PLAIN_SIZE
# and OTHER_SIZE to the two objects' sizes in bytes: which is the larger, or
# whether they differ, tells what the compiler does with the code the
# definition changes. Stops the configure step where either compile fails.
function(crt_compat_probe_sizes source definition plain_size other_size)
  get_filename_component(name ${source} NAME)
  set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
  foreach(way IN ITEMS plain other)
    set(definitions "")
    if(way STREQUAL "other")
      set(definitions -D${definition})
    endif()
    set(object ${CMAKE_CURRENT_BINARY_DIR}/${name}_${way}${CMAKE_STATIC_LIBRARY_SUFFIX})
    try_compile(compiled SOURCES ${source} NO_CACHE
                COMPILE_DEFINITIONS -O2 ${definitions} CXX_STANDARD 17 COPY_FILE ${object})
    if(NOT compiled)
      message(FATAL_ERROR "crt_compat: ${CMAKE_CXX_COMPILER} could not compile ${name}")
    endif()
    file(SIZE ${object} size)
    set(${${way}_size} ${size} PARENT_SCOPE)
  endforeach()
endfunction()
