#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tries the installer of Flusszehrung for Windows under Wine, in a wine prefix of its own made
# anew (~/.cache/flusszehrung/wine-installer):
#  - silent install (/S) for all users (Wine's user is an administrator): the files, the
#    start-menu entry, .pro as a choice in "Öffnen mit" and, with no program set for .pro, as
#    their program; the installed command-line tool calculates an example as the Linux build
#    does (tests/data/golden) and fills the user's data folder;
#  - an upgrade over it keeps what the user put into the data folder;
#  - the uninstaller removes what the installer put there, its entries in the registry and the
#    start menu, and leaves the data folder;
#  - for the current user only (/CurrentUser), where .pro already has a program: that stays;
#  - the portable ZIP beside it, unpacked, calculates with its own data folder.
# Aufruf: scripts/windows/installer_pruefen.sh Flusszehrung-VERSION-Setup.exe
set -euo pipefail
cd "$(dirname "$0")/../.."
repo=$(pwd)
installer=$(realpath "$1")

cache=${XDG_CACHE_HOME:-$HOME/.cache}/flusszehrung
export WINEPREFIX=$cache/wine-installer
wineserver=/usr/lib/wine/wineserver
"$wineserver" -k 2>/dev/null || true
rm -rf "$WINEPREFIX"
# The installed programs bring their DLLs: nothing from the build's folders.
export FZ_WINEPATH=" "
wine() { "$repo/scripts/windows/wine.sh" "$@"; }
warten() { "$wineserver" -w; }
fehler() { echo "Installationsprogramm: $*" >&2; exit 1; }
regwert() { # KEY [VALUE]: the value's data, empty when it is missing
  local aus
  if [ $# -eq 2 ]; then aus=$(wine reg query "$1" /v "$2" 2>/dev/null) || return 0
  else aus=$(wine reg query "$1" /ve 2>/dev/null) || return 0; fi
  tr -d '\r' <<<"$aus" | sed -n 's/^ *[^ ]* *REG_[A-Z_]* *//p' | head -n 1
}
wine wineboot -i >/dev/null 2>&1
warten
laufwerk=$WINEPREFIX/drive_c
benutzer=$(ls "$laufwerk/users" | grep -v -x Public | head -n 1)
appdata=$laufwerk/users/$benutzer/AppData/Roaming/Flusszehrung/Daten
alle=$laufwerk/Program\ Files/Flusszehrung
eigen=$laufwerk/users/$benutzer/AppData/Local/Programs/Flusszehrung
startmenue=$laufwerk/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Flusszehrung.lnk
# The files of the installation, as scripts/windows/bauen.sh listed them beside the installer.
mapfile -t dateien < "$(dirname "$installer")/dateien.txt"

installiert_pruefen() { # ORDNER
  local d
  for d in flusszehrung.exe flusszehrung-cli.exe Qt6Core.dll platforms/qwindows.dll \
           translations/qtbase_de.qm qt.conf Mitgeliefert/Beispiele/Heizungsleitung.Pro; do
    [ -f "$1/$d" ] || fehler "$d fehlt in $1"
  done
  [ -e "$1/Daten" ] && fehler "ein Ordner Daten liegt in $1"
  return 0
}

# --- For all users, no program set for .pro ---------------------------------------------------
wine "$installer" /S
warten
installiert_pruefen "$alle"
[ -f "$startmenue" ] || fehler "kein Eintrag im Startmenü"
[ "$(regwert 'HKCR\.pro')" = "Flusszehrung.Projekt" ] || fehler ".pro öffnet nicht mit Flusszehrung"
wine reg query 'HKLM\Software\Classes\.pro\OpenWithProgids' /v Flusszehrung.Projekt >/dev/null 2>&1 \
  || fehler "Flusszehrung fehlt in „Öffnen mit“ für .pro"
[[ "$(regwert 'HKLM\Software\Classes\Flusszehrung.Projekt\shell\open\command')" == *flusszehrung.exe* ]] \
  || fehler "der Befehl zum Öffnen fehlt"
[ "$(regwert 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Flusszehrung' DisplayName)" = Flusszehrung ] \
  || fehler "nicht unter „Programme“ eingetragen"

ergebnis=$WINEPREFIX/Heizungsleitung.json
(cd "$alle" && LC_ALL=C.UTF-8 "$repo/scripts/windows/wine.sh" ./flusszehrung-cli.exe berechnen \
   'Mitgeliefert\Beispiele\Heizungsleitung.Pro' --json) >"$ergebnis"
python3 "$repo/scripts/windows/json_vergleich.py" "$repo/tests/data/golden/Heizungsleitung.json" "$ergebnis" \
  || fehler "das installierte Programm rechnet anders"
[ -d "$appdata/Beispiele" ] || fehler "der Datenordner $appdata wurde nicht gefüllt"

# --- Upgrade: the user's files in the data folder stay -------------------------------------------
echo "eigene Datei" > "$appdata/Eigenes.txt"
touch "$alle/Notiz des Benutzers.txt"
wine "$installer" /S
warten
installiert_pruefen "$alle"
[ -f "$appdata/Eigenes.txt" ] || fehler "das Aktualisieren nahm eine Datei des Datenordners"
[ -f "$alle/Notiz des Benutzers.txt" ] || fehler "das Aktualisieren nahm eine fremde Datei im Programmordner"
[ "$(regwert 'HKCR\.pro')" = "Flusszehrung.Projekt" ] || fehler ".pro nach dem Aktualisieren nicht mehr bei Flusszehrung"

# --- Uninstall ----------------------------------------------------------------------------------
wine "$alle/Flusszehrung deinstallieren.exe" /S
warten
for d in "${dateien[@]}"; do
  [ -e "$alle/$d" ] && fehler "$d blieb nach dem Deinstallieren"
done
[ -f "$alle/flusszehrung.exe" ] && fehler "flusszehrung.exe blieb nach dem Deinstallieren"
[ -f "$alle/Flusszehrung deinstallieren.exe" ] && fehler "das Deinstallationsprogramm blieb"
[ -f "$alle/Notiz des Benutzers.txt" ] || fehler "das Deinstallieren nahm eine fremde Datei"
[ -e "$startmenue" ] && fehler "der Eintrag im Startmenü blieb"
[ -n "$(regwert 'HKCR\.pro')" ] && fehler ".pro blieb bei Flusszehrung"
wine reg query 'HKLM\Software\Classes\Flusszehrung.Projekt' >/dev/null 2>&1 && fehler "Flusszehrung.Projekt blieb in der Registrierung"
wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Flusszehrung' >/dev/null 2>&1 \
  && fehler "der Eintrag unter „Programme“ blieb"
[ -f "$appdata/Eigenes.txt" ] && [ -d "$appdata/Beispiele" ] || fehler "das Deinstallieren nahm den Datenordner"

# --- For the current user, .pro already taken by another program -------------------------------
wine reg add 'HKCU\Software\Classes\.pro' /ve /d Anderes.Programm /f >/dev/null
wine "$installer" /S /CurrentUser
warten
installiert_pruefen "$eigen"
[ "$(regwert 'HKCU\Software\Classes\.pro')" = "Anderes.Programm" ] || fehler "Flusszehrung nahm .pro einem anderen Programm"
[ -z "$(regwert 'HKLM\Software\Classes\.pro')" ] || fehler ".pro für alle Benutzer eingetragen"
wine reg query 'HKCU\Software\Classes\.pro\OpenWithProgids' /v Flusszehrung.Projekt >/dev/null 2>&1 \
  || fehler "Flusszehrung fehlt in „Öffnen mit“ für .pro (aktueller Benutzer)"
wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Flusszehrung' >/dev/null 2>&1 \
  && fehler "für den aktuellen Benutzer in HKLM eingetragen"
wine "$eigen/Flusszehrung deinstallieren.exe" /S
warten
[ -e "$eigen/flusszehrung.exe" ] && fehler "flusszehrung.exe blieb (aktueller Benutzer)"
[ "$(regwert 'HKCU\Software\Classes\.pro')" = "Anderes.Programm" ] || fehler "das Deinstallieren nahm .pro dem anderen Programm"
wine reg query 'HKCU\Software\Classes\.pro\OpenWithProgids' /v Flusszehrung.Projekt >/dev/null 2>&1 \
  && fehler "Flusszehrung blieb in „Öffnen mit“ (aktueller Benutzer)"

# --- The portable ZIP: unpacked, it calculates with the data folder beside the programs ----------
zip=$(ls "$(dirname "$installer")"/Flusszehrung-*-portabel.zip)
portabel=$laufwerk/portabel
rm -rf "$portabel" "$appdata"
unzip -q "$zip" -d "$portabel"
ordner=$(ls -d "$portabel"/Flusszehrung-*)
(cd "$ordner" && LC_ALL=C.UTF-8 "$repo/scripts/windows/wine.sh" ./flusszehrung-cli.exe berechnen \
   'Daten\Beispiele\Heizungsleitung.Pro' --json) >"$ergebnis"
python3 "$repo/scripts/windows/json_vergleich.py" "$repo/tests/data/golden/Heizungsleitung.json" "$ergebnis" \
  || fehler "das Programm aus dem ZIP rechnet anders"
[ -e "$appdata" ] && fehler "das Programm aus dem ZIP legte $appdata an"

"$wineserver" -k 2>/dev/null || true
echo "Installationsprogramm und ZIP unter Wine in Ordnung: $(basename "$installer"), $(basename "$zip")"
