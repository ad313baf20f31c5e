# SPDX-License-Identifier: GPL-3.0-or-later
# Icons as PNG in the sizes of the icon theme, rendered from their SVG with rsvg-convert (Debian
# package librsvg2-bin) into FZ_SYMBOLORDNER, laid out as share/icons/hicolor is.
set(FZ_SYMBOLGROESSEN 16 24 32 48 64 128 256)
set(FZ_SYMBOLORDNER ${CMAKE_BINARY_DIR}/symbole/hicolor)
find_program(FZ_RSVG_CONVERT rsvg-convert)

# fz_symbol_rendern(VAR SVG KONTEXT): renders SVG in every size for the theme's context KONTEXT
# (apps, mimetypes), each PNG named like the SVG; their paths go to VAR.
function(fz_symbol_rendern var svg kontext)
  if(NOT FZ_RSVG_CONVERT)
    message(FATAL_ERROR "rsvg-convert fehlt (Debian-Paket librsvg2-bin; scripts/install-deps.sh installiert es)")
  endif()
  get_filename_component(name ${svg} NAME_WLE)
  set(pngs)
  foreach(groesse IN LISTS FZ_SYMBOLGROESSEN)
    set(ordner ${FZ_SYMBOLORDNER}/${groesse}x${groesse}/${kontext})
    add_custom_command(OUTPUT ${ordner}/${name}.png
      COMMAND ${CMAKE_COMMAND} -E make_directory ${ordner}
      COMMAND ${FZ_RSVG_CONVERT} -w ${groesse} -h ${groesse} -o ${ordner}/${name}.png ${svg}
      DEPENDS ${svg}
      VERBATIM)
    list(APPEND pngs ${ordner}/${name}.png)
  endforeach()
  set(${var} ${pngs} PARENT_SCOPE)
endfunction()
