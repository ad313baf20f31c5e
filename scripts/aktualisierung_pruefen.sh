#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks what an update of the installed program does to the user's data folder: installs the
# build into a temporary prefix, lets the command-line tool fill a fresh user's folder, changes
# and deletes shipped files there as a user would, then installs a next delivery (changed, new and
# unchanged shipped files, same version) and checks that only the untouched files follow it, the
# changed one stays and is named once, and the deleted one stays deleted.
# Argument: the build folder (default: build-paket).
set -euo pipefail
cd "$(dirname "$0")/.."
bau=$(realpath "${1:-build-paket}")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fehler() { echo "Aktualisierungsprüfung: $*" >&2; exit 1; }

cmake --install "$bau" --prefix "$tmp/usr" > /dev/null
geliefert="$tmp/usr/share/flusszehrung"
export HOME="$tmp/heim" XDG_DATA_HOME="$tmp/heim/.local/share" QT_QPA_PLATFORM=offscreen
unset FLUSSZEHRUNG_DATEN
benutzer="$XDG_DATA_HOME/Flusszehrung/Daten"
starten() { "$tmp/usr/bin/flusszehrung-cli" berechnen "$geliefert/Beispiele/Heizungsleitung.Pro" \
              > /dev/null 2> "$tmp/meldung"; }

starten
cmp -s "$geliefert/Wasser.FLU" "$benutzer/Wasser.FLU" || fehler "der Ordner des Benutzers wurde nicht gefüllt"
printf 'geändert\r\n' >> "$benutzer/Druckendialog.RTF"
rm "$benutzer/Pumpenauslegung.RTF"

# The next delivery, with the same version number.
chmod -R u+w "$geliefert"
printf ' ' >> "$geliefert/Druckendialog.RTF"
printf ' ' >> "$geliefert/Optionendialog.RTF"
cp "$geliefert/Optionendialog.RTF" "$geliefert/Neu.RTF"
starten
cmp -s "$geliefert/Optionendialog.RTF" "$benutzer/Optionendialog.RTF" || fehler "eine unveränderte Datei folgt der neuen Lieferung nicht"
cmp -s "$geliefert/Neu.RTF" "$benutzer/Neu.RTF" || fehler "eine neue Datei kam nicht an"
tail -c 20 "$benutzer/Druckendialog.RTF" | grep -q "geändert" || fehler "die Änderung des Benutzers wurde überschrieben"
[ ! -e "$benutzer/Pumpenauslegung.RTF" ] || fehler "eine gelöschte, unveränderte Datei kam wieder"
grep -q "Druckendialog.RTF" "$tmp/meldung" || fehler "die behaltene Datei wurde nicht genannt: $(cat "$tmp/meldung")"
grep -q "$geliefert" "$tmp/meldung" || fehler "der Ort der neuen Fassung fehlt: $(cat "$tmp/meldung")"
starten
! grep -q "Druckendialog.RTF" "$tmp/meldung" || fehler "die behaltene Datei wurde ein zweites Mal genannt"
echo "Aktualisierungsprüfung: bestanden"
