# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack on the finished packages (CPACK_POST_BUILD_SCRIPTS). CMake 3.25 builds the package
# flusszehrung-dbgsym with the build folder's absolute paths in its md5sums, with executable
# .debug files and without a documentation folder. It is built again as dh_strip builds Debian's
# own: md5sums of the paths in the package, files 0644, and usr/share/doc/flusszehrung-dbgsym a
# link to the folder of flusszehrung (with copyright and changelog; a debug package holds
# nothing but debug files).
foreach(paket IN LISTS CPACK_PACKAGE_FILES)
  if(NOT paket MATCHES "\\.ddeb$")
    continue()
  endif()
  set(baum "${paket}.baum")
  file(REMOVE_RECURSE "${baum}")
  execute_process(COMMAND dpkg-deb -R "${paket}" "${baum}" COMMAND_ERROR_IS_FATAL ANY)
  file(GLOB_RECURSE dateien RELATIVE "${baum}" "${baum}/usr/*")
  set(summen "")
  foreach(datei IN LISTS dateien)
    file(CHMOD "${baum}/${datei}" FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    file(MD5 "${baum}/${datei}" summe)
    string(APPEND summen "${summe}  ${datei}\n")
  endforeach()
  file(WRITE "${baum}/DEBIAN/md5sums" "${summen}")
  file(MAKE_DIRECTORY "${baum}/usr/share/doc")
  file(CREATE_LINK flusszehrung "${baum}/usr/share/doc/flusszehrung-dbgsym" SYMBOLIC)
  execute_process(COMMAND dpkg-deb --root-owner-group -Zxz --build "${baum}" "${paket}"
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE "${baum}")
endforeach()
