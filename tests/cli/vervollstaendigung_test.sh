#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The bash completion of flusszehrung-cli: loads bash-completion and the completion file given as
# the argument, completes each command line of the table below in a folder with a few files and
# compares what is offered (sorted) with what is expected.
# Argument: the completion file (packaging/flusszehrung-cli.bash or the installed one).
set -uo pipefail
datei=$(realpath "$1")
grundlage=/usr/share/bash-completion/bash_completion
[ -r "$grundlage" ] || { echo "Vervollständigung: $grundlage fehlt (Paket bash-completion)" >&2; exit 1; }

ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
cd "$ordner" || exit 1
mkdir unterordner
touch Anlage.Pro ALT.PRO bericht.pdf notiz.txt werte.csv

# shellcheck disable=SC1090
source "$grundlage"
# shellcheck disable=SC1090
source "$datei"
# compopt works only while bash itself completes; here it only has to exist.
compopt() { :; }

# Completes a command line whose cursor stands at its end, as bash would hand it over: "=" is
# a word of its own, a line ending in a blank completes an empty word.
vervollstaendigen()
{
    local zeile=$1
    read -ra COMP_WORDS <<< "${zeile//=/ = }"
    [[ $zeile == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE=$zeile
    COMP_POINT=${#zeile}
    COMPREPLY=()
    _flusszehrung_cli flusszehrung-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    ((${#COMPREPLY[@]})) && printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd ' '
}

kerne=$(seq 1 "$(nproc 2> /dev/null || echo 1)" | sort | paste -sd ' ')

# The command line | what it offers, sorted, separated by blanks (nothing: an empty field).
faelle=(
    "flusszehrung-cli |auslegen berechnen drucken netz pruefen"
    "flusszehrung-cli be|berechnen"
    "flusszehrung-cli --|--help --version"
    "flusszehrung-cli -j 2 be|berechnen"
    "flusszehrung-cli -j 2 |auslegen berechnen drucken netz pruefen"
    "flusszehrung-cli --verfahren heute be|berechnen"
    "flusszehrung-cli --verfahren heute dr|drucken"
    "flusszehrung-cli --daten unterordner -j 2 --verfahren beide be|berechnen"
    "flusszehrung-cli --daten=unterordner pr|pruefen"
    "flusszehrung-cli -o bericht.pdf pr|pruefen"
    "flusszehrung-cli -j |$kerne"
    "flusszehrung-cli berechnen -j |$kerne"
    "flusszehrung-cli berechnen Anlage.Pro -j |$kerne"
    "flusszehrung-cli -j 2 berechnen |ALT.PRO Anlage.Pro unterordner"
    "flusszehrung-cli berechnen -j 2 |ALT.PRO Anlage.Pro unterordner"
    "flusszehrung-cli -j 2 berechnen --js|--json"
    "flusszehrung-cli --verfahren heute drucken --ber|--berechnen --berichte"
    "flusszehrung-cli pruefen -|--daten --help --json -o"
    "flusszehrung-cli pruefen |"
    "flusszehrung-cli auslegen Anlage.Pro --nenn|--nennweite"
    "flusszehrung-cli auslegen Anlage.Pro --enddruck |"
    "flusszehrung-cli auslegen Anlage.Pro -o |bericht.pdf unterordner"
    "flusszehrung-cli netz -|--armatur --daten --help --json -o"
    "flusszehrung-cli netz Anlage.Pro -o |bericht.pdf unterordner"
    "flusszehrung-cli --verfahren |beide heute klassisch"
    "flusszehrung-cli berechnen --verfahren |beide heute klassisch"
    "flusszehrung-cli drucken --verfahren |heute klassisch"
    "flusszehrung-cli berechnen --verfahren=h|heute"
    "flusszehrung-cli berechnen Anlage.Pro --strang |"
    "flusszehrung-cli berechnen Anlage.Pro --csv-trenner |"
    "flusszehrung-cli berechnen Anlage.Pro --csv |unterordner werte.csv"
    "flusszehrung-cli berechnen Anlage.Pro -o |ALT.PRO Anlage.Pro unterordner"
    "flusszehrung-cli drucken Anlage.Pro -o |bericht.pdf unterordner"
    "flusszehrung-cli --verfahren heute drucken Anlage.Pro -o |bericht.pdf unterordner"
    "flusszehrung-cli berechnen --daten |unterordner"
    "flusszehrung-cli berechnen --daten=|unterordner"
    "flusszehrung-cli drucken Anlage.Pro --berichte teile,su|teile,summen"
    "flusszehrung-cli drucken Anlage.Pro --berichte=ue|uebersicht"
)

fehler=0
for fall in "${faelle[@]}"; do
    zeile=${fall%|*}
    erwartet=${fall##*|}
    bekommen=$(vervollstaendigen "$zeile")
    if [[ $bekommen != "$erwartet" ]]; then
        echo "Vervollständigung von „$zeile“: „$bekommen“, erwartet „$erwartet“" >&2
        fehler=1
    fi
done
[ "$fehler" -eq 0 ] && echo "Vervollständigung: ${#faelle[@]} Fälle in Ordnung"
exit "$fehler"
