# SPDX-License-Identifier: GPL-3.0-or-later
# Compares what a command writes to standard output with a golden file, byte for byte.
# Aufruf: cmake -DBEFEHL="prog;arg;..." -DDATEI=<golden file> [-DNEU=1] -P golden.cmake
# With -DNEU=1 the golden file is written anew (a commit of its own that says why).
execute_process(COMMAND ${BEFEHL} OUTPUT_VARIABLE aus ERROR_VARIABLE fehler RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "Der Befehl endete mit ${code}:\n${fehler}")
endif()
if(NEU)
  file(WRITE ${DATEI} "${aus}")
  return()
endif()
file(READ ${DATEI} erwartet)
if(NOT aus STREQUAL erwartet)
  string(RANDOM LENGTH 8 zufall)
  set(ist ${CMAKE_CURRENT_BINARY_DIR}/golden_ist_${zufall}.txt)
  file(WRITE ${ist} "${aus}")
  execute_process(COMMAND diff -u ${DATEI} ${ist})
  file(REMOVE ${ist})
  message(FATAL_ERROR "Die Ausgabe weicht von ${DATEI} ab (oben die Unterschiede).")
endif()
