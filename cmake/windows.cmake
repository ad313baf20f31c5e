# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build (preset windows): what the programs load at run time goes beside them, in the
# build's bin folder and in the installation (the installer and the portable ZIP are made from
# the installation): the Qt DLLs, the platform plugins (windows; offscreen for the command-line
# tool's drawing), the Vista style, the GIF and ICO readers, the MinGW-w64 runtime of the posix
# variant, Qt's German texts (qtbase_de.qm from Debian's qt6-translations-l10n) and a qt.conf that
# tells Qt to look for all of it beside the program and chooses the font engine.

get_target_property(fz_qtcore_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
if(NOT fz_qtcore_dll)
  get_target_property(fz_qtcore_dll Qt6::Core IMPORTED_LOCATION)
endif()
get_filename_component(fz_qt_bin ${fz_qtcore_dll} DIRECTORY)
get_filename_component(fz_qt_prefix ${fz_qt_bin} DIRECTORY)

set(fz_windows_dateien)   # pairs "source|folder below the programs"
foreach(dll Qt6Core Qt6Gui Qt6Widgets Qt6PrintSupport)
  list(APPEND fz_windows_dateien "${fz_qt_bin}/${dll}.dll|.")
endforeach()
foreach(plugin platforms/qwindows platforms/qoffscreen styles/qwindowsvistastyle
               imageformats/qgif imageformats/qico)
  get_filename_component(ordner ${plugin} DIRECTORY)
  list(APPEND fz_windows_dateien "${fz_qt_prefix}/plugins/${plugin}.dll|${ordner}")
endforeach()
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE pfad OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  get_filename_component(pfad ${pfad} REALPATH)
  if(NOT EXISTS ${pfad})
    message(FATAL_ERROR "${dll} fehlt bei ${CMAKE_CXX_COMPILER}")
  endif()
  list(APPEND fz_windows_dateien "${pfad}|.")
endforeach()
find_file(FZ_QTBASE_DE qtbase_de.qm PATHS /usr/share/qt6/translations NO_DEFAULT_PATH
          NO_CMAKE_FIND_ROOT_PATH)
if(NOT FZ_QTBASE_DE)
  message(FATAL_ERROR "qtbase_de.qm fehlt (Debian-Paket qt6-translations-l10n; scripts/install-deps.sh installiert es)")
endif()
list(APPEND fz_windows_dateien "${FZ_QTBASE_DE}|translations")
set(fz_qt_conf ${CMAKE_BINARY_DIR}/qt.conf)
# The text goes through DirectWrite rather than Qt 6.4's default GDI font engine, which under
# Wine leaves the text of input fields blank.
file(WRITE ${fz_qt_conf} "[Paths]\nPrefix = .\nPlugins = .\nTranslations = translations\n\n"
                         "[Platforms]\nWindowsArguments = fontengine=directwrite\n")
list(APPEND fz_windows_dateien "${fz_qt_conf}|.")

set(fz_kopien)
set(fz_ziele)
foreach(eintrag IN LISTS fz_windows_dateien)
  string(REPLACE "|" ";" eintrag "${eintrag}")
  list(GET eintrag 0 quelle)
  list(GET eintrag 1 ordner)
  get_filename_component(name ${quelle} NAME)
  set(ziel ${CMAKE_BINARY_DIR}/bin/${ordner}/${name})
  cmake_path(NORMAL_PATH ziel)
  add_custom_command(OUTPUT ${ziel} COMMAND ${CMAKE_COMMAND} -E copy ${quelle} ${ziel}
                     DEPENDS ${quelle} VERBATIM)
  list(APPEND fz_ziele ${ziel})
  if(ordner STREQUAL ".")
    install(FILES ${quelle} DESTINATION ${CMAKE_INSTALL_BINDIR})
  else()
    install(FILES ${quelle} DESTINATION ${CMAKE_INSTALL_BINDIR}/${ordner})
  endif()
endforeach()
add_custom_target(windows_laufzeit ALL DEPENDS ${fz_ziele})
