# cmake -DFILE=PATH -P check_no_product_call.cmake
#
# Fails if FILE, a static library or an object, names libgcc's __multi3,
# the 64 by 64 to 128-bit product as a call: the stand-ins take 32-bit
# fractions where the build finds that product a call (sparc64), so that
# their library never names it.
if(NOT DEFINED FILE)
  message(FATAL_ERROR "usage: cmake -DFILE=PATH -P check_no_product_call.cmake")
endif()
if(NOT EXISTS "${FILE}")
  message(FATAL_ERROR "${FILE} does not exist")
endif()
file(STRINGS "${FILE}" named REGEX "__multi3")
if(named)
  message(FATAL_ERROR "${FILE} names __multi3: its 128-bit products are calls of libgcc's")
endif()
message(STATUS "${FILE} names no __multi3")
