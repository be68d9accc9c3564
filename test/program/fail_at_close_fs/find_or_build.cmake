# Included by test/program/CMakeLists.txt: the FUSE file system the close
# and short-write tests mount, built for the build machine, where it runs.
# Sets fail_at_close_fs, its path, or close_skip_reason, why it cannot be
# had here.

# Where something outside the program does its writes and closes
# (SAMPLE_CONVERSIONS_IO_OUTSIDE_PROGRAM), no file system of ours can fail them.
set(close_skip_reason "${SAMPLE_CONVERSIONS_IO_OUTSIDE_PROGRAM}")
if(NOT close_skip_reason)
  # Without IMPORTED_TARGET it asks pkg-config alone, which is the build
  # machine's in a cross build too.
  find_package(PkgConfig)
  if(NOT PKG_CONFIG_FOUND)
    set(close_skip_reason "pkg-config is not installed (Debian: pkg-config)")
  else()
    pkg_check_modules(FUSE3 fuse3)
    if(NOT FUSE3_FOUND)
      set(close_skip_reason "libfuse3 is not installed (Debian: libfuse3-dev)")
    endif()
  endif()
endif()
if(close_skip_reason)
  # Nothing to build.
elseif(CMAKE_CROSSCOMPILING)
  set(fs_build_dir ${CMAKE_CURRENT_BINARY_DIR}/fail_at_close_fs-build-machine)
  set(fail_at_close_fs ${fs_build_dir}/fail_at_close_fs)
  add_build_machine_program(fail_at_close_fs_build_machine ${CMAKE_CURRENT_LIST_DIR} ${fs_build_dir}
                            ${fail_at_close_fs})
else()
  add_subdirectory(${CMAKE_CURRENT_LIST_DIR} fail_at_close_fs)
  set(fail_at_close_fs $<TARGET_FILE:fail_at_close_fs>)
endif()
