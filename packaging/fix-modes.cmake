# Run by cpack on the staged files before it packs them (CPACK_PRE_BUILD_SCRIPTS).
#
# Every generator takes each entry's mode from the staging tree, where the
# builder's umask made it: install() asks 0755 of the directories it makes,
# but mkdir masks that with the umask, so under umask 077 they are 0700.
# These are Debian's modes whatever the umask: directories and programs
# 0755, other files 0644.
execute_process(COMMAND chmod -R u+rwX,go=rX "${CPACK_TEMPORARY_DIRECTORY}"
                COMMAND_ERROR_IS_FATAL ANY)
