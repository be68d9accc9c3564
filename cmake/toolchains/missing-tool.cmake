# missing_tool(WHAT): stops a toolchain file's configure step, saying that
# WHAT is missing and which Debian packages bring it: the toolchain file's
# debian_packages, which .ci/run installs too. A package of another
# architecture (wine32:i386) is found only once that architecture is added,
# which the hint says first. CMake reads a toolchain file before it looks for
# the build tool, and after the stop it would add that it found none, Ninja
# or make, although it is installed: it looks for it first. It would also add
# "CMAKE_CXX_COMPILER not set, after EnableLanguage", for each language, of a
# compiler it never came to look for: the compilers are named, for this
# configure step alone (none reaches the cache).
function(missing_tool what)
  list(JOIN debian_packages " " packages)
  set(install "apt-get install --no-install-recommends ${packages}")
  set(architectures ${debian_packages})
  list(FILTER architectures INCLUDE REGEX ":")
  list(TRANSFORM architectures REPLACE ".*:" "")
  list(REMOVE_DUPLICATES architectures)
  foreach(architecture IN LISTS architectures)
    string(PREPEND install "dpkg --add-architecture ${architecture} && ")
  endforeach()
  if(architectures)
    string(REPLACE "&& apt-get install" "&& apt-get update && apt-get install" install "${install}")
  endif()
  if(CMAKE_GENERATOR MATCHES "^Ninja")
    include(CMakeNinjaFindMake)
  elseif(CMAKE_GENERATOR MATCHES "Makefiles$")
    include(CMakeUnixFindMake)
  endif()
  foreach(language IN ITEMS C CXX)
    if(NOT CMAKE_${language}_COMPILER)
      set(CMAKE_${language}_COMPILER "${what}" PARENT_SCOPE)
    endif()
  endforeach()
  message(FATAL_ERROR "${what} (Debian: ${install})")
endfunction()
