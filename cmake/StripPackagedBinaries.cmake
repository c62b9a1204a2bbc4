# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 Krivona developers

# Runs before CPack packs the staged files: drops the compilers' version notes (.comment) from
# the stripped executables, as Debian's own packaging tools do.
find_program(OBJCOPY objcopy REQUIRED)
file(GLOB_RECURSE staged_programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/*")
foreach(program IN LISTS staged_programs)
  execute_process(COMMAND ${OBJCOPY} --remove-section=.comment ${program} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
