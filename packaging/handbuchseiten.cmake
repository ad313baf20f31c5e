# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the manual pages; run by cmake --install and by CPack with the prefix of the
# installation in CMAKE_INSTALL_PREFIX. The pages name the data folder below that prefix and go
# compressed and without time stamps, as Debian wants them.
# Set by packaging/CMakeLists.txt: FZ_SEITEN (the sources), FZ_ARBEITSORDNER, FZ_VERSION, FZ_MONAT,
# FZ_DATENORDNER and FZ_MANDIR (each below the prefix unless absolute).
foreach(ordner FZ_DATENORDNER FZ_MANDIR)
  if(IS_ABSOLUTE "${${ordner}}")
    set(${ordner}_VOLL "${${ordner}}")
  else()
    set(${ordner}_VOLL "${CMAKE_INSTALL_PREFIX}/${${ordner}}")
  endif()
endforeach()
# A "-" in the path is a minus sign to roff, so that the path can be copied from the page.
string(REPLACE "-" "\\-" FZ_DATEN_VOLL "${FZ_DATENORDNER_VOLL}")

set(gepackt)
foreach(quelle IN LISTS FZ_SEITEN)
  get_filename_component(name "${quelle}" NAME)
  configure_file("${quelle}" "${FZ_ARBEITSORDNER}/${name}" @ONLY)
  execute_process(COMMAND gzip -9n -c "${FZ_ARBEITSORDNER}/${name}"
                  OUTPUT_FILE "${FZ_ARBEITSORDNER}/${name}.gz" COMMAND_ERROR_IS_FATAL ANY)
  list(APPEND gepackt "${FZ_ARBEITSORDNER}/${name}.gz")
endforeach()
file(INSTALL DESTINATION "${FZ_MANDIR_VOLL}" TYPE FILE
     PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ FILES ${gepackt})
