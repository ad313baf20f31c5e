# SPDX-License-Identifier: GPL-3.0-or-later
# Cross build for 64-bit Windows with Debian's MinGW-w64 (posix thread variant, which std::thread
# and std::mutex need). Serves the Windows build of Qt (scripts/windows/qt_bauen.sh) and the
# programs built against it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(FZ_MINGW_ZIEL x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${FZ_MINGW_ZIEL}-gcc-posix)
set(CMAKE_CXX_COMPILER ${FZ_MINGW_ZIEL}-g++-posix)
set(CMAKE_RC_COMPILER ${FZ_MINGW_ZIEL}-windres)

# Libraries, headers and CMake packages come from the MinGW-w64 tree (and from prefixes added to
# CMAKE_FIND_ROOT_PATH, such as the cross Qt); programs that run during the build from the host.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${FZ_MINGW_ZIEL})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# FZ_WINDOWS_PREFIXE: installations built for Windows with this toolchain (the cross Qt of
# scripts/windows/qt_bauen.sh, GoogleTest of scripts/windows/gtest_bauen.sh). Each becomes a root
# of the search, with its lib/cmake as the place of its CMake packages (a prefix equal to a root
# would be searched below itself).
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES FZ_WINDOWS_PREFIXE)
foreach(fz_prefix IN LISTS FZ_WINDOWS_PREFIXE)
  list(PREPEND CMAKE_FIND_ROOT_PATH ${fz_prefix})
  list(PREPEND CMAKE_PREFIX_PATH ${fz_prefix}/lib/cmake)
endforeach()
