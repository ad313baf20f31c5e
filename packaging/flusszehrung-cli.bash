# SPDX-License-Identifier: GPL-3.0-or-later
# bash completion for flusszehrung-cli: commands, options, project files and report names.

_flusszehrung_cli()
{
    local cur prev words cword
    _init_completion || return

    local befehl="" i
    for ((i = 1; i < cword; i++)); do
        case ${words[i]} in
            -o | --daten | --strang | --berichte | --csv | --csv-trenner) ((i++)) ;;
            -*) ;;
            *) befehl=${words[i]}; break ;;
        esac
    done

    case $prev in
        -o)
            if [[ $befehl == drucken || $befehl == pruefen ]]; then
                _filedir pdf
            else
                _filedir '@(Pro|PRO)'
            fi
            return
            ;;
        --daten)
            _filedir -d
            return
            ;;
        --csv)
            _filedir csv
            return
            ;;
        --verfahren)
            if [[ $befehl == berechnen ]]; then
                mapfile -t COMPREPLY < <(compgen -W "klassisch heute beide" -- "$cur")
            else
                mapfile -t COMPREPLY < <(compgen -W "klassisch heute" -- "$cur")
            fi
            return
            ;;
        --strang | --csv-trenner)
            return
            ;;
        --berichte)
            local berichte="uebersicht strangdaten teile mediendaten summen vergleich"
            local schon=${cur%"${cur##*,}"}
            local -a neu
            mapfile -t neu < <(compgen -W "$berichte" -- "${cur##*,}")
            COMPREPLY=("${neu[@]/#/$schon}")
            compopt -o nospace
            return
            ;;
    esac

    if [[ -z $befehl ]]; then
        if [[ $cur == -* ]]; then
            mapfile -t COMPREPLY < <(compgen -W "--help --version" -- "$cur")
        else
            mapfile -t COMPREPLY < <(compgen -W "berechnen drucken pruefen" -- "$cur")
        fi
        return
    fi

    if [[ $cur == -* ]]; then
        local optionen="-o --daten --strang --help"
        case $befehl in
            berechnen) optionen+=" --json --csv --csv-trenner --konvergenz -j --verfahren" ;;
            drucken) optionen+=" --berichte --berechnen --verfahren" ;;
            pruefen) optionen="-o --daten --json --help" ;;
        esac
        mapfile -t COMPREPLY < <(compgen -W "$optionen" -- "$cur")
        return
    fi
    [[ $befehl == pruefen ]] && return
    _filedir '@(Pro|PRO)'
} &&
    complete -F _flusszehrung_cli flusszehrung-cli
