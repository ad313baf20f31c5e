#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt for 64-bit Windows from Debian's source package of Qt 6 base, of the same version as
# the installed Qt, with the MinGW-w64 cross compiler (posix threads, cmake/mingw-w64.cmake).
# Debian's Qt tools (moc, rcc, uic, …) serve the cross build as its host Qt, so only the libraries
# are built: Core, Gui, Widgets, PrintSupport, with OpenGL and OpenGLWidgets (dynamic OpenGL, which
# the Windows platform plugin needs), and the plugins for Windows (platforms, the Windows Vista
# style, GIF and ICO). No SQL, network, D-Bus, testlib, concurrent, XML, JPEG, examples or tests.
#
# The result lies outside the checkout, in ~/.cache/flusszehrung/qt-mingw-VERSION (below
# $XDG_CACHE_HOME if set), and is used again as it is: once the installation is complete the
# script only names it. A new Debian revision of the host Qt builds it anew. The source package
# comes through an APT configuration of its own below the cache folder (a deb-src entry for the
# Debian release of this machine); the system's APT configuration and package lists stay as they are.
#
# Aufruf: scripts/windows/qt_bauen.sh
# Umgebung: FZ_JOBS (parallele Übersetzungen, Vorgabe: Zahl der Kerne),
#           FZ_DEBIAN_SPIEGEL (Vorgabe http://deb.debian.org)
set -euo pipefail
cd "$(dirname "$0")/../.."
repo=$(pwd)

# --- Debian packages ---------------------------------------------------------------------------
# qt6-base-dev holds the CMake packages of the host tools (Qt6CoreTools, …), dpkg-dev unpacks the
# source package and names the host's multiarch folder.
bash "$repo/scripts/install-deps.sh" g++-mingw-w64-x86-64-posix qt6-base-dev qt6-base-dev-tools cmake ninja-build dpkg-dev xz-utils

# --- Version and folders -----------------------------------------------------------------------
debversion=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)   # e.g. 6.4.2+dfsg-10
qtversion=${debversion#*:}
qtversion=${qtversion%%[+~-]*}                                     # e.g. 6.4.2
if ! [[ "$qtversion" =~ ^6\.[0-9]+\.[0-9]+$ ]]; then
  echo "Unerwartete Version von qt6-base-dev: $debversion" >&2
  exit 1
fi

cache=${XDG_CACHE_HOME:-$HOME/.cache}/flusszehrung
prefix=$cache/qt-mingw-$qtversion
bau=$cache/qt-mingw-$qtversion-bau
quellen=$cache/quellen
fertig=$prefix/.vollstaendig

installation_vollstaendig() {
  [ -f "$fertig" ] && [ "$(cat "$fertig")" = "$debversion" ] || return 1
  local datei
  for datei in bin/qt-cmake bin/Qt6Core.dll bin/Qt6Gui.dll bin/Qt6Widgets.dll bin/Qt6PrintSupport.dll \
               plugins/platforms/qwindows.dll lib/cmake/Qt6/qt.toolchain.cmake; do
    [ -e "$prefix/$datei" ] || return 1
  done
}

if installation_vollstaendig; then
  echo "Qt $qtversion für Windows liegt bereits in $prefix"
  exit 0
fi

echo "Baue Qt $qtversion ($debversion) für Windows nach $prefix"
rm -rf "$prefix"
mkdir -p "$prefix" "$quellen"

# --- Source package ----------------------------------------------------------------------------
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
if [ -z "$codename" ]; then
  echo "Die Debian-Version dieses Rechners ist unbekannt (VERSION_CODENAME in /etc/os-release)." >&2
  exit 1
fi
spiegel=${FZ_DEBIAN_SPIEGEL:-http://deb.debian.org}
schluessel=/usr/share/keyrings/debian-archive-keyring.gpg
apt_ordner=$cache/apt
mkdir -p "$apt_ordner/lists/partial" "$apt_ordner/cache/archives/partial"
cat > "$apt_ordner/sources.list" <<EOF
deb-src [signed-by=$schluessel] $spiegel/debian $codename main
deb-src [signed-by=$schluessel] $spiegel/debian $codename-updates main
deb-src [signed-by=$schluessel] $spiegel/debian-security $codename-security main
EOF
apt_eigen=(-o "Dir::Etc::sourcelist=$apt_ordner/sources.list" -o Dir::Etc::sourceparts=-
           -o "Dir::State::Lists=$apt_ordner/lists" -o "Dir::Cache=$apt_ordner/cache"
           -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=)
if [ "$(id -u)" -eq 0 ]; then
  # The cache folder of root is closed to APT's download user; download as root without asking.
  apt_eigen+=(-o APT::Sandbox::User=root)
fi

qtquelle=$quellen/qt6-base-$debversion
if [ ! -f "$qtquelle/.entpackt" ]; then
  rm -rf "$qtquelle"
  mkdir -p "$qtquelle"
  apt-get -q "${apt_eigen[@]}" update
  (cd "$qtquelle" && apt-get -q "${apt_eigen[@]}" source "qt6-base=$debversion")
  baum=$(find "$qtquelle" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*')
  if [ ! -f "$baum/CMakeLists.txt" ]; then
    echo "Die Quellen von qt6-base $debversion sind nicht entpackt worden." >&2
    exit 1
  fi
  touch "$qtquelle/.entpackt"
fi
baum=$(find "$qtquelle" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*')

# --- Configure and build -----------------------------------------------------------------------
# The cross Qt names its toolchain file for every program built against it (qt-cmake); a copy in
# the prefix keeps it independent of this checkout.
cp cmake/mingw-w64.cmake "$prefix/mingw-w64.cmake"
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
jobs=${FZ_JOBS:-$(nproc 2>/dev/null || echo 2)}

optionen=(
  -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-w64.cmake"
  -DCMAKE_BUILD_TYPE=Release
  -DCMAKE_INSTALL_PREFIX="$prefix"
  -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$multiarch/cmake"
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DQT_BUILD_MANUAL_TESTS=OFF -DQT_BUILD_TOOLS_WHEN_CROSSCOMPILING=OFF
  # Debian's tarball leaves out the Wintab headers that tablet events need.
  -DFEATURE_tabletevent=OFF
  # No pkg-config: no Linux library must get in; Qt's own copies serve.
  -DFEATURE_pkg_config=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_freetype=OFF
  -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF
  -DFEATURE_system_libb2=OFF -DFEATURE_system_textmarkdownreader=OFF
  # The program does not need these modules and plugins. Direct 2D stays on although its platform
  # plugin is not needed: in this Qt it also brings the DirectWrite font engine into QtGui, which
  # the font database draws text with and PrintSupport links to.
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_testlib=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_vulkan=OFF -DFEATURE_jpeg=OFF
)

echo "== Konfigurieren ($(date '+%F %T'))"
# A build folder left by an earlier run is configured anew (its objects stay): options that were
# given then and are no longer given must not linger in the cache.
rm -f "$bau/CMakeCache.txt"
cmake -S "$baum" -B "$bau" -G Ninja "${optionen[@]}"
echo "== Bauen mit $jobs Jobs ($(date '+%F %T'))"
start=$(date +%s)
cmake --build "$bau" --parallel "$jobs"
echo "== Gebaut in $(( ($(date +%s) - start) / 60 )) min ($(date '+%F %T'))"
cmake --install "$bau" >/dev/null

echo "$debversion" > "$fertig"
if ! installation_vollstaendig; then
  echo "Die Installation in $prefix ist unvollständig." >&2
  exit 1
fi
# The build folder, the sources and the package lists they came with are no longer needed.
rm -rf "$bau" "$qtquelle" "$apt_ordner"
rmdir --ignore-fail-on-non-empty "$quellen"
echo "Qt $qtversion für Windows: $prefix ($(du -sh "$prefix" | cut -f1))"
