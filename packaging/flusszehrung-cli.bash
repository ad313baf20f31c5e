# SPDX-License-Identifier: GPL-3.0-or-later
# bash completion for flusszehrung-cli: commands, options, project files and report names.

_flusszehrung_cli()
{
    local cur prev words cword split
    _init_completion -s || return

    # The command is the first word that is neither an option nor an option's value; options
    # with a value may come before it.
    local befehl="" i
    for ((i = 1; i < cword; i++)); do
        case ${words[i]} in
            -o | --daten | --strang | --berichte | --csv | --csv-trenner | -j | --verfahren | \
                --enddruck | --druckverlust | --katalog | --reihe | --v-max | --r-max | \
                --enddruck-min | --dp-max | --armatur) ((i++)) ;;
            -*) ;;
            *) befehl=${words[i]}; break ;;
        esac
    done

    case $prev in
        -o)
            if [[ $befehl == drucken || $befehl == pruefen || $befehl == auslegen || $befehl == netz ]]; then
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
            if [[ $befehl == drucken ]]; then
                mapfile -t COMPREPLY < <(compgen -W "klassisch heute" -- "$cur")
            else
                mapfile -t COMPREPLY < <(compgen -W "klassisch heute beide" -- "$cur")
            fi
            return
            ;;
        -j)
            # How many runs at once: 1 up to the number of processor cores.
            mapfile -t COMPREPLY < <(compgen -W "$(seq 1 "$(nproc 2> /dev/null || echo 1)")" -- "$cur")
            return
            ;;
        --katalog)
            # The pipe catalogues of the data folder, without their ending.
            local daten=${FLUSSZEHRUNG_DATEN:-$HOME/.local/share/Flusszehrung/Daten}
            local -a kataloge=("$daten"/Rohre/*.ROH)
            kataloge=("${kataloge[@]##*/}")
            mapfile -t COMPREPLY < <(compgen -W "${kataloge[*]%.ROH}" -- "$cur")
            return
            ;;
        --strang | --csv-trenner | --enddruck | --druckverlust | --reihe | --v-max | --r-max | \
            --enddruck-min | --dp-max | --armatur)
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
    $split && return

    if [[ -z $befehl ]]; then
        if [[ $cur == -* ]]; then
            mapfile -t COMPREPLY < <(compgen -W "--help --version" -- "$cur")
        else
            mapfile -t COMPREPLY < <(compgen -W "berechnen drucken pruefen auslegen netz" -- "$cur")
        fi
        return
    fi

    if [[ $cur == -* ]]; then
        local optionen="-o --daten --strang --help"
        case $befehl in
            berechnen) optionen+=" --json --csv --csv-trenner --konvergenz -j --verfahren" ;;
            drucken) optionen+=" --berichte --berechnen --verfahren" ;;
            pruefen) optionen="-o --daten --json --help" ;;
            auslegen) optionen+=" --json --verfahren --enddruck --druckverlust --nennweite --katalog
                --reihe --gebraucht --v-max --r-max --enddruck-min --dp-max -j" ;;
            netz) optionen="-o --daten --json --armatur --help" ;;
        esac
        mapfile -t COMPREPLY < <(compgen -W "$optionen" -- "$cur")
        return
    fi
    [[ $befehl == pruefen ]] && return
    _filedir '@(Pro|PRO)'
} &&
    complete -F _flusszehrung_cli flusszehrung-cli
