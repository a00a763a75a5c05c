# SPDX-FileCopyrightText: The Bludisko developers
#
# SPDX-License-Identifier: MIT

# The program's icon in the sizes of the hicolor icon theme, rendered from SVG with rsvg-convert (librsvg2-bin):
# up to 48 px each size from a source drawn for it on whole pixels (packaging/icons/<size>.svg), the larger ones
# from the scalable icon. The same sources give the same bytes, so the package stays reproducible. The
# program carries the PNGs as its fallback icon (ui/), and the package installs them with the scalable one.
#
#   BLUDISKO_ICON_SIZES  the sizes
#   BLUDISKO_ICON_DIR    where <size>.png is rendered
#   BLUDISKO_ICON_PNGS   the rendered files, made by the target bludisko_icons

find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(BLUDISKO_ICON_SIZES 16 22 24 32 48 64 128 256)
set(BLUDISKO_ICON_DIR "${PROJECT_BINARY_DIR}/icons")
set(BLUDISKO_ICON_PNGS)
foreach(size IN LISTS BLUDISKO_ICON_SIZES)
  if(size LESS_EQUAL 48)
    set(source "${PROJECT_SOURCE_DIR}/packaging/icons/${size}.svg")
  else()
    set(source "${PROJECT_SOURCE_DIR}/packaging/${BLUDISKO_APP_ID}.svg")
  endif()
  set(png "${BLUDISKO_ICON_DIR}/${size}.png")
  add_custom_command(OUTPUT "${png}"
                     COMMAND "${CMAKE_COMMAND}" -E make_directory "${BLUDISKO_ICON_DIR}"
                     COMMAND "${RSVG_CONVERT}" --width=${size} --height=${size} --output "${png}"
                             "${source}"
                     DEPENDS "${source}"
                     COMMENT "Rendering the ${size} px icon"
                     VERBATIM)
  list(APPEND BLUDISKO_ICON_PNGS "${png}")
endforeach()
add_custom_target(bludisko_icons ALL DEPENDS ${BLUDISKO_ICON_PNGS})
