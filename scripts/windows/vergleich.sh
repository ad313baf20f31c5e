#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Calculates both examples and the generated full project (50 runs × 100 parts, from the tool
# projekt_erzeugen of the Linux build) with flusszehrung-cli of the Linux build and with
# flusszehrung-cli.exe of the Windows build under Wine, each as JSON, and compares the two
# numerically (scripts/windows/json_vergleich.py): within 1e-12 relative, or 1e-12 absolute where
# a value is 0. Lists the values that differ; fails when one differs by more.
# Aufruf: scripts/windows/vergleich.sh [LINUX-BAU] [WINDOWS-BAU]
#         (Vorgabe: build und build-windows)
set -euo pipefail
cd "$(dirname "$0")/../.."
repo=$(pwd)
linux=$(realpath "${1:-build}")
windows=$(realpath "${2:-build-windows}")
for p in "$linux/bin/flusszehrung-cli" "$linux/bin/projekt_erzeugen" "$windows/bin/flusszehrung-cli.exe"; do
  [ -x "$p" ] || [ -f "$p" ] || { echo "$p fehlt." >&2; exit 1; }
done

ordner=$windows/vergleich
rm -rf "$ordner"
mkdir -p "$ordner/voll"
"$linux/bin/projekt_erzeugen" "$ordner/voll" >/dev/null

export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen
fehler=0
# name, project file, data folder
while read -r name projekt daten; do
  "$linux/bin/flusszehrung-cli" berechnen "$projekt" --daten "$daten" --json >"$ordner/$name.linux.json"
  "$repo/scripts/windows/wine.sh" "$windows/bin/flusszehrung-cli.exe" berechnen "Z:$projekt" \
    --daten "Z:$daten" --json >"$ordner/$name.windows.json"
  echo "$name:"
  python3 "$repo/scripts/windows/json_vergleich.py" "$ordner/$name.linux.json" "$ordner/$name.windows.json" \
    || fehler=1
done <<LISTE
Heizungsleitung $repo/Daten/Beispiele/Heizungsleitung.Pro $repo/Daten
Druckluftleitung $repo/Daten/Beispiele/Druckluftleitung.Pro $repo/Daten
Voll $ordner/voll/Voll.Pro $ordner/voll
LISTE
if [ $fehler -ne 0 ]; then
  echo "Die Ergebnisse für Windows weichen ab (die Dateien liegen in $ordner)." >&2
  exit 1
fi
echo "Windows und Linux rechnen gleich (1e-12); die Dateien liegen in $ordner."
