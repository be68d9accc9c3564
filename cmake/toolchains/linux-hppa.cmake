# 32-bit big-endian PA-RISC Linux (ILP32), whose stack grows upward and which
# divides by millicode routines ($$divU, $$remU), cross-built with Debian's
# g++-hppa-linux-gnu; the build's programs and tests run under qemu-user.
set(debian_packages g++-hppa-linux-gnu qemu-user)
set(CMAKE_SYSTEM_PROCESSOR hppa)
set(triple hppa-linux-gnu)
set(qemu qemu-hppa)
include(${CMAKE_CURRENT_LIST_DIR}/cross-linux-gnu.cmake)
# GCC 12 has no stack protector for PA-RISC: it warns "-fstack-protector not
# supported for this target" and compiles on, which warnings as errors then
# stop, so the target is not hardened.
set(SAMPLE_CONVERSIONS_NO_STACK_PROTECTOR "GCC has no stack protector for PA-RISC")
