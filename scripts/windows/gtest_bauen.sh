#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds GoogleTest for 64-bit Windows from Debian's source of it (/usr/src/googletest, package
# googletest, the same version as the host's libgtest-dev) with the MinGW-w64 toolchain of
# cmake/mingw-w64.cmake, into ~/.cache/flusszehrung/gtest-mingw-VERSION (below $XDG_CACHE_HOME if
# set). Static libraries, as the tests link them; a complete installation is used again as it is.
# Aufruf: scripts/windows/gtest_bauen.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
repo=$(pwd)

bash "$repo/scripts/install-deps.sh" googletest g++-mingw-w64-x86-64-posix cmake ninja-build

version=$(dpkg-query -W -f='${Version}' googletest)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/flusszehrung
prefix=$cache/gtest-mingw-${version%%-*}
fertig=$prefix/.vollstaendig
if [ -f "$fertig" ] && [ "$(cat "$fertig")" = "$version" ] && [ -f "$prefix/lib/libgtest.a" ]; then
  echo "GoogleTest $version für Windows liegt bereits in $prefix"
  exit 0
fi

bau=$cache/gtest-mingw-bau
rm -rf "$bau" "$prefix"
cmake -S /usr/src/googletest -B "$bau" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-w64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DBUILD_GMOCK=ON -DBUILD_SHARED_LIBS=OFF >/dev/null
nice -n 10 cmake --build "$bau" -j "${FZ_JOBS:-2}"
cmake --install "$bau" >/dev/null
rm -rf "$bau"
echo "$version" > "$fertig"
echo "GoogleTest $version für Windows in $prefix"
