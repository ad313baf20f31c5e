#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package and checks what it installs: unpacked into a temporary folder, the
# command-line tool calculates an installed example with the installed data and passes the
# installed verification set; desktop entry, metainfo and MIME type are valid, a .Pro file gets the project type and the desktop entry is
# registered for it; lintian finds no errors (its warnings are shown).
# Argument: the build folder (default: build-paket, the tree of the preset paket).
set -euo pipefail
cd "$(dirname "$0")/.."
bau=$(realpath "${1:-build-paket}")

cmake --build "$bau" --target package
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$bau/CMakeCache.txt")
paket="$bau/flusszehrung_${version}_amd64.deb"
test -f "$paket"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
dpkg-deb -x "$paket" "$tmp/wurzel"
usr="$tmp/wurzel/usr"
fehler() { echo "Paketprüfung: $*" >&2; exit 1; }

# The installed tool on an installed example: with the installed data folder, and without any
# data folder, so that it fills the user's folder from the installed one.
beispiel="$usr/share/flusszehrung/Beispiele/Heizungsleitung.Pro"
"$bau/bin/flusszehrung-cli" berechnen Daten/Beispiele/Heizungsleitung.Pro --daten Daten --json > "$tmp/erwartet.json"
grep -q '"berechnet": true' "$tmp/erwartet.json" || fehler "das Beispiel rechnet nicht"
env -u FLUSSZEHRUNG_DATEN "$usr/bin/flusszehrung-cli" berechnen "$beispiel" --daten "$usr/share/flusszehrung" --json \
  > "$tmp/installiert.json"
cmp "$tmp/erwartet.json" "$tmp/installiert.json" || fehler "mit dem installierten Datenordner rechnet das Beispiel anders"
env -u FLUSSZEHRUNG_DATEN HOME="$tmp/heim" XDG_DATA_HOME="$tmp/heim/.local/share" \
  "$usr/bin/flusszehrung-cli" berechnen "$beispiel" --json > "$tmp/benutzer.json"
cmp "$tmp/erwartet.json" "$tmp/benutzer.json" || fehler "mit dem Ordner des Benutzers rechnet das Beispiel anders"
test -f "$tmp/heim/.local/share/Flusszehrung/Daten/Wasser.FLU" || fehler "der Ordner des Benutzers blieb leer"
env -u FLUSSZEHRUNG_DATEN "$usr/bin/flusszehrung-cli" pruefen --daten "$usr/share/flusszehrung" > /dev/null \
  || fehler "die Prüfsammlung besteht mit dem installierten Datenordner nicht"
"$usr/bin/flusszehrung" --version | grep -q GPL || fehler "flusszehrung --version"
"$usr/bin/flusszehrung-cli" --help | grep -q "berechnen EINGABE.Pro" || fehler "flusszehrung-cli --help"

desktop-file-validate "$usr"/share/applications/*.desktop
appstreamcli validate --no-net "$usr"/share/metainfo/*.metainfo.xml

# The MIME database and the desktop entries of the package alone, as a desktop would see them.
mkdir -p "$tmp/xdg" "$tmp/leer"
cp -r "$usr/share/mime" "$usr/share/applications" "$tmp/xdg/"
update-mime-database "$tmp/xdg/mime" 2> /dev/null  # it warns that the folder is not searched
update-desktop-database "$tmp/xdg/applications"
for name in Anlage.Pro ANLAGE.PRO; do
  cp "$beispiel" "$tmp/$name"
  typ=$(XDG_DATA_DIRS="$tmp/xdg" XDG_DATA_HOME="$tmp/leer" gio info -a standard::content-type "$tmp/$name" \
        | sed -n 's/^ *standard::content-type: //p')
  [ "$typ" = application/x-flusszehrung-projekt ] || fehler "$name hat den Typ „$typ“"
done
# GLib lists an entry only when its program is on the PATH.
PATH="$usr/bin:$PATH" XDG_DATA_DIRS="$tmp/xdg" XDG_DATA_HOME="$tmp/leer" gio mime application/x-flusszehrung-projekt \
  | grep -A1 "^Registered applications:" | grep -q "de.flusszehrung.Flusszehrung.desktop" || fehler "der Menüeintrag ist nicht für Projektdateien eingetragen"

lintian --fail-on error "$paket"
echo "Paketprüfung: $paket in Ordnung"
