# Run by cpack on each package it made, before it copies it out
# (CPACK_POST_BUILD_SCRIPTS). It mends what CPack takes from the builder
# rather than from the files:
#   .deb      the three ar members get the modes of the files CPack wrote
#             them from, which follow the umask: GNU ar's deterministic mode
#             packs them again as 0644, owner 0, time 0.
#   .tar.gz   every entry gets the builder's user and group, which root who
#   .zip      unpacks it would hand on to the files: they are packed again,
#             with CPack's own archive writer, under fakeroot, which shows
#             every file as root's. The files go in sorted, not in the order
#             the directory happens to list them.
# The time stamps stay SOURCE_DATE_EPOCH (CPackProjectConfig.cmake).
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(package MATCHES "\\.deb$")
    set(members_dir "${CPACK_TOPLEVEL_DIRECTORY}/ar-members")
    file(REMOVE_RECURSE "${members_dir}")
    file(MAKE_DIRECTORY "${members_dir}")
    execute_process(COMMAND "${CPACK_SAMPLE_CONVERSIONS_AR}" t "${package}"
                    OUTPUT_VARIABLE members OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
    string(REPLACE "\n" ";" members "${members}")
    execute_process(COMMAND "${CPACK_SAMPLE_CONVERSIONS_AR}" x "${package}"
                    WORKING_DIRECTORY "${members_dir}" COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE "${package}")
    execute_process(COMMAND "${CPACK_SAMPLE_CONVERSIONS_AR}" rcD "${package}" ${members}
                    WORKING_DIRECTORY "${members_dir}" COMMAND_ERROR_IS_FATAL ANY)
  elseif(package MATCHES "\\.(tar\\.gz|zip)$")
    if(package MATCHES "\\.zip$")
      set(options cf "${package}" --format=zip)
    else()
      set(options czf "${package}")
    endif()
    file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${CPACK_TOPLEVEL_DIRECTORY}"
         "${CPACK_TEMPORARY_DIRECTORY}/*")
    file(REMOVE "${package}")
    execute_process(COMMAND "${CPACK_SAMPLE_CONVERSIONS_FAKEROOT}" "${CMAKE_COMMAND}" -E tar
                            ${options} -- ${files}
                    WORKING_DIRECTORY "${CPACK_TOPLEVEL_DIRECTORY}" COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
