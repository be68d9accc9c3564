# missing_tool(MESSAGE): stops a toolchain file's configure step with MESSAGE,
# which names the Debian package to install. CMake reads a toolchain file
# before it looks for the build tool, and after the stop it would add that it
# found none, Ninja or make, although it is installed: it looks for it first.
function(missing_tool message)
  if(CMAKE_GENERATOR MATCHES "^Ninja")
    include(CMakeNinjaFindMake)
  elseif(CMAKE_GENERATOR MATCHES "Makefiles$")
    include(CMakeUnixFindMake)
  endif()
  message(FATAL_ERROR "${message}")
endfunction()
