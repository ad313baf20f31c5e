#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every C++ source of the repository is formatted by its .clang-format.
# With --korrigieren the files are formatted in place instead.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t dateien < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--korrigieren" ]; then
  clang-format -i "${dateien[@]}"
  exit 0
fi
protokoll=$(mktemp)
trap 'rm -f "$protokoll"' EXIT
if ! clang-format --dry-run --Werror "${dateien[@]}" 2> "$protokoll"; then
  grep -E "^[^ ].*(warning|error):" "$protokoll" | cut -d: -f1 | sort -u | sed 's/^/  nicht formatiert: /' >&2
  echo "Formatieren mit: scripts/format_pruefen.sh --korrigieren" >&2
  exit 1
fi
