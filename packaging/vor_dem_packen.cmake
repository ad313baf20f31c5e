# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack on the installed files before it packs them (CPACK_PRE_BUILD_SCRIPTS): the
# programs lose the section .comment, the compilers' version strings, as dh_strip does in
# Debian's own packages. Their debug information stays for the package flusszehrung-dbgsym.
file(GLOB programme "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/bin/*")
if(NOT programme)
  message(FATAL_ERROR "Keine Programme unter ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/bin")
endif()
foreach(programm IN LISTS programme)
  execute_process(COMMAND "${CPACK_FZ_OBJCOPY}" --remove-section=.comment "${programm}"
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
