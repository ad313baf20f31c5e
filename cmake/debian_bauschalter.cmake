# SPDX-License-Identifier: GPL-3.0-or-later
# With FZ_DEBIAN_FLAGS the programs are compiled and linked with the flags Debian builds its
# packages with, as dpkg-buildflags gives them with every hardening feature on: _FORTIFY_SOURCE=2,
# -fstack-protector-strong, format checks, -z relro and -z now (PIE is the compiler's default).
# The flags of the build type follow them; RelWithDebInfo asks for the same -O2 -g.
if(NOT FZ_DEBIAN_FLAGS)
  return()
endif()
find_program(FZ_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT FZ_DPKG_BUILDFLAGS)
  message(FATAL_ERROR "FZ_DEBIAN_FLAGS braucht dpkg-buildflags (Debian-Paket dpkg-dev)")
endif()
foreach(art CPPFLAGS CXXFLAGS LDFLAGS)
  # Run in the source folder: -ffile-prefix-map then maps it to ".", as the debug information
  # of every other tree names it.
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${FZ_DPKG_BUILDFLAGS} --get ${art}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    OUTPUT_VARIABLE FZ_DEBIAN_${art} OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
message(STATUS "Debians Bauschalter: ${FZ_DEBIAN_CPPFLAGS} ${FZ_DEBIAN_CXXFLAGS} ${FZ_DEBIAN_LDFLAGS}")
string(APPEND CMAKE_CXX_FLAGS " ${FZ_DEBIAN_CPPFLAGS} ${FZ_DEBIAN_CXXFLAGS}")
foreach(art EXE SHARED MODULE)
  string(APPEND CMAKE_${art}_LINKER_FLAGS " ${FZ_DEBIAN_LDFLAGS}")
endforeach()
