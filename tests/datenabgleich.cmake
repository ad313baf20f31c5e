# SPDX-License-Identifier: GPL-3.0-or-later
# The build's data step keeps what the program saved in the data folder beside the programs:
# a medium edited there survives the next build, and the build names it once.
# Aufruf: cmake -DWERKZEUG=<fz_datenabgleich> -DORDNER=<temporary folder> -P datenabgleich.cmake
set(von ${ORDNER}/Daten)
set(nach ${ORDNER}/bin/Daten)
file(REMOVE_RECURSE ${ORDNER})
file(WRITE ${von}/Wasser.FLU "geliefert 1")
file(WRITE ${von}/Luft.GAS "Luft 1")

function(bauen)
  execute_process(COMMAND ${WERKZEUG} ${von} ${nach} ERROR_VARIABLE fehler RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "fz_datenabgleich endete mit ${code}: ${fehler}")
  endif()
  set(meldung "${fehler}" PARENT_SCOPE)
endfunction()

function(erwarte datei inhalt)
  file(READ ${nach}/${datei} ist)
  if(NOT ist STREQUAL inhalt)
    message(FATAL_ERROR "${datei}: „${ist}“ statt „${inhalt}“")
  endif()
endfunction()

bauen()
erwarte(Wasser.FLU "geliefert 1")
file(WRITE ${nach}/Wasser.FLU "vom Benutzer gespeichert")   # the medium editor saves
bauen()
erwarte(Wasser.FLU "vom Benutzer gespeichert")
file(WRITE ${von}/Wasser.FLU "geliefert 2")                   # a developer edits Daten/
file(WRITE ${von}/Luft.GAS "Luft 2")
bauen()
erwarte(Wasser.FLU "vom Benutzer gespeichert")
erwarte(Luft.GAS "Luft 2")
if(NOT meldung MATCHES "Wasser.FLU")
  message(FATAL_ERROR "die geänderte Datei wurde nicht genannt: ${meldung}")
endif()
bauen()
if(NOT meldung STREQUAL "")
  message(FATAL_ERROR "ein zweites Mal genannt: ${meldung}")
endif()
file(REMOVE_RECURSE ${ORDNER})
