#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets (clang, libFuzzer with ASan and UBSan) in build-fuzz and runs each on
# its corpus: the committed seeds in tests/fuzz/korpus, the shipped files and what earlier runs
# found (build-fuzz/korpus). A finding is kept in build-fuzz/funde and fails the run.
# Aufruf: scripts/fuzz.sh [SEKUNDEN]    Sekunden je Ziel, Vorgabe 600
set -euo pipefail
cd "$(dirname "$0")/.."

sekunden=${1:-600}
if ! [[ "$sekunden" =~ ^[0-9]+$ ]] || [ "$sekunden" -lt 1 ]; then
  echo "Aufruf: scripts/fuzz.sh [SEKUNDEN]   (Laufzeit je Fuzz-Ziel in Sekunden, Vorgabe 600)" >&2
  exit 2
fi

bash scripts/install-deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc 2>/dev/null || echo 2)"

mkdir -p build-fuzz/funde
export ASAN_OPTIONS=detect_leaks=0:max_malloc_fill_size=0:quarantine_size_mb=16
export UBSAN_OPTIONS=print_stacktrace=1
fehler=0
for ziel in projektdatei mediumdatei rtf; do
  case $ziel in
    projektdatei) saat=(Daten/Beispiele/*.Pro) ;;
    mediumdatei)  saat=(Daten/*.FLU Daten/*.GAS) ;;
    rtf)          saat=(Daten/*.RTF) ;;
  esac
  korpus=build-fuzz/korpus/$ziel
  mkdir -p "$korpus"
  cp "${saat[@]}" "$korpus"/
  protokoll=build-fuzz/fuzz_$ziel.log
  echo "fuzz_$ziel: $sekunden s"
  if build-fuzz/bin/fuzz_$ziel -max_total_time="$sekunden" -print_final_stats=1 \
       -artifact_prefix=build-fuzz/funde/$ziel- "$korpus" tests/fuzz/korpus/$ziel >"$protokoll" 2>&1; then
    grep -E "stat::(number_of_executed_units|average_exec_per_sec)" "$protokoll" | sed 's/^/  /'
  else
    echo "  BEFUND in fuzz_$ziel (Eingabe in build-fuzz/funde/):"
    tail -n 40 "$protokoll"
    fehler=1
  fi
done
exit $fehler
