# missing_tool(WHAT): stops a toolchain file's configure step, saying that
# WHAT is missing and which Debian packages bring it: the toolchain file's
# debian_packages, which .ci/run installs too (a package with ":i386" needs
# `dpkg --add-architecture i386` first). CMake reads a toolchain file
# before it looks for the build tool, and after the stop it would add that it
# found none, Ninja or make, although it is installed: it looks for it first.
function(missing_tool what)
  list(JOIN debian_packages " " packages)
  if(CMAKE_GENERATOR MATCHES "^Ninja")
    include(CMakeNinjaFindMake)
  elseif(CMAKE_GENERATOR MATCHES "Makefiles$")
    include(CMakeUnixFindMake)
  endif()
  message(FATAL_ERROR "${what} (Debian: apt-get install ${packages})")
endfunction()
