#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package and checks what it installs: unpacked into a temporary folder, the
# command-line tool calculates an installed example with the installed data and passes the
# installed verification set; desktop entry, metainfo and MIME type are valid, a .Pro file gets
# the project type and its icon and the desktop entry is registered for it; the window of the
# installed program has the class the desktop entry names, and an icon; metainfo, changelog and
# manual pages name the package's version, the pages the installed data folder (also after
# cmake --install --prefix); the bash completion passes its table; the programs are hardened as
# Debian's own and stripped, their debug information is in the package flusszehrung-dbgsym and
# symbolises main; lintian reports nothing but what packaging/lintian-overrides explains.
# Argument: the build folder (default: build-paket, the tree of the preset paket).
set -euo pipefail
cd "$(dirname "$0")/.."
bau=$(realpath "${1:-build-paket}")

cmake --build "$bau" --target package
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$bau/CPackConfig.cmake")
projektversion=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$bau/CMakeCache.txt")
paket="$bau/flusszehrung_${version}_amd64.deb"
symbolpaket="$bau/flusszehrung-dbgsym_${version}_amd64.ddeb"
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
# Written whole before grep looks: grep -q stops at the first match, and a help text longer
# than one write would end in SIGPIPE, which pipefail reports as a failure.
"$usr/bin/flusszehrung-cli" --help > "$tmp/hilfe.txt"
grep -q "berechnen EINGABE.Pro" "$tmp/hilfe.txt" || fehler "flusszehrung-cli --help"
for programm in flusszehrung flusszehrung-cli; do
  "$usr/bin/$programm" --version | sed -n 1p | grep -qxF "$programm (Flusszehrung) $projektversion" \
    || fehler "$programm --version nennt nicht die Version $projektversion"
done

# One version everywhere: the package's (without a Debian revision) in the metainfo, the
# changelog and the manual pages; nothing left unfilled.
paketversion=$(dpkg-deb -f "$paket" Version)
upstream=${paketversion#*:}
[ "$upstream" = "$version" ] || upstream=${upstream%-*}
metainfo="$usr/share/metainfo/de.flusszehrung.Flusszehrung.metainfo.xml"
[ "$(grep -c '<release ' "$metainfo")" = 1 ] || fehler "die Metainfo nennt nicht genau eine Ausgabe"
grep -q "<release version=\"$upstream\" date=\"[0-9]\{4\}-[0-9][0-9]-[0-9][0-9]\"/>" "$metainfo" \
  || fehler "die Metainfo nennt nicht die Version $upstream des Pakets: $(grep '<release ' "$metainfo")"
zcat "$usr/share/doc/flusszehrung/changelog.gz" | sed -n 1p | grep -qF "flusszehrung ($paketversion) " \
  || fehler "der changelog nennt nicht die Version $paketversion"
for seite in flusszehrung flusszehrung-cli; do
  zgrep -q "^\.TH .* \"Flusszehrung $upstream\" " "$usr/share/man/man1/$seite.1.gz" \
    || fehler "die Handbuchseite $seite nennt nicht die Version $upstream"
done
if grep -rl "@FZ_\|@PROJECT_" "$metainfo" "$usr/share/applications" > /dev/null \
  || zgrep -l "@FZ_\|@PROJECT_" "$usr"/share/man/man1/*.gz "$usr/share/doc/flusszehrung/changelog.gz" > /dev/null; then
  fehler "eine installierte Datei hat einen nicht ausgefüllten Platzhalter"
fi

# The manual pages name the data folder that is installed, in the package and below any other
# prefix. A "-" of the path stands as "\-" in the page.
handbuch_nennt() {  # page (.gz), data folder: the page has it on a line ".I FOLDER"
  zgrep -qxF ".I $(sed 's/-/\\-/g' <<< "$2")" "$1"
}
test -d "$usr/share/flusszehrung/Beispiele" || fehler "der installierte Datenordner fehlt"
for seite in flusszehrung flusszehrung-cli; do
  handbuch_nennt "$usr/share/man/man1/$seite.1.gz" /usr/share/flusszehrung \
    || fehler "die Handbuchseite $seite nennt nicht den Datenordner /usr/share/flusszehrung"
done
praefix="$tmp/praefix-mit-strich"
cmake --install "$bau" --prefix "$praefix" > /dev/null
test -d "$praefix/share/flusszehrung/Beispiele" || fehler "cmake --install legt den Datenordner nicht an"
for seite in flusszehrung flusszehrung-cli; do
  handbuch_nennt "$praefix/share/man/man1/$seite.1.gz" "$praefix/share/flusszehrung" \
    || fehler "nach cmake --install --prefix nennt die Handbuchseite $seite nicht $praefix/share/flusszehrung"
  ! zgrep -qF "/usr/share/flusszehrung" "$praefix/share/man/man1/$seite.1.gz" \
    || fehler "nach cmake --install --prefix nennt die Handbuchseite $seite noch /usr/share/flusszehrung"
done

# The bash completion as installed.
bash tests/cli/vervollstaendigung_test.sh "$usr/share/bash-completion/completions/flusszehrung-cli"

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
# A project file shows the project icon, which the package brings in every size.
symbol=$(XDG_DATA_DIRS="$tmp/xdg" XDG_DATA_HOME="$tmp/leer" gio info -a standard::icon "$tmp/Anlage.Pro" \
         | sed -n 's/^ *standard::icon: //p')
[ "${symbol%%,*}" = application-x-flusszehrung-projekt ] || fehler "eine Projektdatei zeigt das Symbol „$symbol“"
for art in apps/de.flusszehrung.Flusszehrung mimetypes/application-x-flusszehrung-projekt; do
  test -f "$usr/share/icons/hicolor/scalable/$art.svg" || fehler "$art.svg fehlt"
  for groesse in 16 24 32 48 64 128 256; do
    png="$usr/share/icons/hicolor/${groesse}x$groesse/$art.png"
    file -b "$png" | grep -q "^PNG image data, $groesse x $groesse," || fehler "$png fehlt oder ist nicht ${groesse}x$groesse"
  done
done

# The installed program on a virtual screen: its main window has the class the desktop entry
# names as StartupWMClass (so the desktop ties the window to the entry) and an icon.
wmklasse=$(sed -n 's/^StartupWMClass=//p' "$usr/share/applications/de.flusszehrung.Flusszehrung.desktop")
[ -n "$wmklasse" ] || fehler "der Menüeintrag nennt keine StartupWMClass"
cat > "$tmp/fenster.sh" << 'SKRIPT'
"$1" & programm=$!
for _ in $(seq 1 120); do
  fenster=$(xwininfo -root -tree 2> /dev/null | grep -E '\("[^"]*" "[^"]*"\)' | grep -v ' 1x1+' | awk '{print $1; exit}')
  [ -n "$fenster" ] && break
  sleep 0.25
done
[ -n "$fenster" ] && xprop -id "$fenster" WM_CLASS _NET_WM_ICON | cut -c1-200
kill "$programm"
SKRIPT
mkdir -p "$tmp/fensterheim"
env -u FLUSSZEHRUNG_DATEN -u QT_QPA_PLATFORM HOME="$tmp/fensterheim" XDG_DATA_HOME="$tmp/fensterheim/.local/share" \
  xvfb-run -a bash "$tmp/fenster.sh" "$usr/bin/flusszehrung" > "$tmp/fenster.txt" 2> /dev/null || true
klasse=$(sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p' "$tmp/fenster.txt")
[ -n "$klasse" ] || fehler "kein Fenster des Programms gefunden: $(cat "$tmp/fenster.txt")"
[ "$klasse" = "$wmklasse" ] || fehler "das Fenster hat die Klasse „$klasse“, der Menüeintrag nennt StartupWMClass=$wmklasse"
grep -q "^_NET_WM_ICON(CARDINAL) = " "$tmp/fenster.txt" || fehler "das Fenster hat kein Symbol"

# Hardened as Debian builds its packages: PIE, stack protector, RELRO and BIND_NOW
# (control-flow protection is not among Debian 12's flags); stripped, the debug information in
# the symbol package, found by the build id, with the source line of main. _FORTIFY_SOURCE shows
# in the debug information: only with it does the compiler read glibc's fortified headers (the
# programs call no libc function whose buffer size is both known and unproven, so
# hardening-check finds no __*_chk call to count).
hardening-check --quiet --nofortify --nocfprotection "$usr/bin/flusszehrung" "$usr/bin/flusszehrung-cli" \
  || fehler "die Programme sind nicht gehärtet"
test -f "$symbolpaket" || fehler "das Paket mit den Debuginformationen fehlt: $symbolpaket"
[ "$(dpkg-deb -f "$symbolpaket" Package)" = flusszehrung-dbgsym ] || fehler "$symbolpaket heißt nicht flusszehrung-dbgsym"
dpkg-deb -f "$symbolpaket" Depends | grep -qF "flusszehrung (= $paketversion)" \
  || fehler "das Paket mit den Debuginformationen hängt nicht an flusszehrung $paketversion"
dpkg-deb -x "$symbolpaket" "$tmp/symbole"
for programm in flusszehrung:app flusszehrung-cli:cli; do
  datei="$usr/bin/${programm%:*}"
  ! readelf -S "$datei" | grep -E '\.(debug_info|comment|symtab)\b' > /dev/null \
    || fehler "${programm%:*} ist nicht gestrippt"
  kennung=$(readelf -n "$datei" | sed -n 's/^ *Build ID: //p')
  debug="$tmp/symbole/usr/lib/debug/.build-id/${kennung:0:2}/${kennung:2}.debug"
  test -f "$debug" || fehler "die Debuginformationen von ${programm%:*} (Build-ID $kennung) fehlen"
  adresse=$(nm "$debug" | awk '$2 == "T" && $3 == "main" {print $1}')
  ort=$(addr2line -e "$debug" "0x$adresse")
  [[ $ort == *"src/${programm#*:}/main.cpp:"[1-9]* ]] || fehler "main von ${programm%:*} liegt laut Debuginformation in „$ort“"
  for kopf in string_fortified.h stdio2.h; do
    strings "$debug" | grep -x "$kopf" > /dev/null || fehler "${programm%:*} ist ohne _FORTIFY_SOURCE übersetzt (bits/$kopf fehlt)"
  done
done
# Without the source package lintian cannot tell whether the link of the symbol package's
# documentation folder to flusszehrung's stays within one source (it does: both come from here).
lintian -I --pedantic --fail-on error,warning,info,pedantic \
  --suppress-tags cannot-check-whether-usr-share-doc-symlink-points-to-foreign-package "$symbolpaket"

# lintian, pedantic: nothing but what packaging/lintian-overrides explains (and no stale override).
lintian -I --pedantic --fail-on error,warning,info,pedantic "$paket"
echo "Paketprüfung: $paket in Ordnung"
