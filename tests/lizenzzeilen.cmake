# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file names its licence in its first comment: cmake -DWURZEL=<source folder> -P this file.
file(GLOB_RECURSE dateien RELATIVE ${WURZEL}
     ${WURZEL}/src/* ${WURZEL}/tests/* ${WURZEL}/bench/* ${WURZEL}/scripts/*)
list(APPEND dateien CMakeLists.txt test.sh run.sh)
set(fehlend)
foreach(datei ${dateien})
  if(datei MATCHES "^tests/data/" OR NOT datei MATCHES "(\\.(cpp|h|py|sh|cmake)|CMakeLists\\.txt)$")
    continue()
  endif()
  file(STRINGS ${WURZEL}/${datei} kopf LIMIT_COUNT 2)
  if(NOT kopf MATCHES "SPDX-License-Identifier: GPL-3\\.0-or-later")
    list(APPEND fehlend ${datei})
  endif()
endforeach()
if(fehlend)
  list(JOIN fehlend "\n  " liste)
  message(FATAL_ERROR "Ohne Zeile „SPDX-License-Identifier: GPL-3.0-or-later“ am Anfang:\n  ${liste}")
endif()
