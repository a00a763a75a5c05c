# SPDX-FileCopyrightText: The Bludisko developers
#
# SPDX-License-Identifier: MIT

# Desktop integration, the man pages, the guides and the Debian package's data.
# `cmake --install` puts the menu entry, the icons, the AppStream data, the man pages in English and Slovak,
# the window and classroom guides in English and Slovak, the maze file's and the seed's rules as HTML with their
# pictures and a maze drawn by hand, the copyright and the changelog beside
# the program; scripts/package turns that install tree into bludisko_<version>_<arch>.deb
# (packaging/README.md says why with dpkg-deb rather than CPack).
# The version and the release date come from the project (top-level CMakeLists.txt) and nowhere else.

include(GNUInstallDirs)

set(BLUDISKO_MAINTAINER "Bludisko maintainers <maintainers@users.noreply.c-seed-332721cc.example>"
    CACHE STRING "Maintainer written into the Debian package and its changelog")

set(packaging "${PROJECT_SOURCE_DIR}/packaging")
set(generated "${PROJECT_BINARY_DIR}/packaging")

# The changelog's trailer line wants the release date in RFC 2822 form.
execute_process(COMMAND date -u -R -d "${BLUDISKO_RELEASE_DATE}"
                OUTPUT_VARIABLE BLUDISKO_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)

configure_file("${packaging}/${BLUDISKO_APP_ID}.metainfo.xml.in" "${generated}/${BLUDISKO_APP_ID}.metainfo.xml"
               @ONLY)
configure_file("${packaging}/bludisko.1.in" "${generated}/bludisko.1" @ONLY)
configure_file("${packaging}/bludisko.sk.1.in" "${generated}/sk/bludisko.1" @ONLY)
configure_file("${packaging}/changelog.in" "${generated}/changelog" @ONLY)
configure_file("${packaging}/control.in" "${generated}/control" @ONLY)

# Debian wants them compressed with no name and no time stamp in the gzip header (gzip -n).
add_custom_command(OUTPUT "${generated}/bludisko.1.gz" "${generated}/sk/bludisko.1.gz" "${generated}/changelog.gz"
                   COMMAND gzip -9nkf bludisko.1 sk/bludisko.1 changelog
                   DEPENDS "${generated}/bludisko.1" "${generated}/sk/bludisko.1" "${generated}/changelog"
                   WORKING_DIRECTORY "${generated}"
                   COMMENT "Compressing the man pages and the changelog"
                   VERBATIM)

# The guides in English and Slovak, and the pages they link to, as standalone HTML pages (pandoc), beside the
# pictures they show; a link from one to another leads to its HTML page.
find_program(PANDOC pandoc REQUIRED)
set(guides)
foreach(guide "window-guide|en|Bludisko: a guide to the window" "window-guide.sk|sk|Bludisko: sprievodca oknom"
              "classroom|en|Bludisko in the classroom" "classroom.sk|sk|Bludisko na hodine"
              "maze-file|en|Bludisko: a maze as a file" "seed|en|Bludisko: from a seed to a maze")
  string(REPLACE "|" ";" guide "${guide}")
  list(GET guide 0 name)
  list(GET guide 1 language)
  list(GET guide 2 title)
  add_custom_command(OUTPUT "${generated}/${name}.html"
                     COMMAND "${PANDOC}" --from=gfm --to=html5 --standalone "--metadata=pagetitle:${title}"
                             "--metadata=lang:${language}" "--lua-filter=${packaging}/guide-links.lua"
                             --output "${generated}/${name}.html" "${PROJECT_SOURCE_DIR}/docs/${name}.md"
                     DEPENDS "${PROJECT_SOURCE_DIR}/docs/${name}.md" "${packaging}/guide-links.lua"
                     COMMENT "Converting docs/${name}.md to HTML"
                     VERBATIM)
  list(APPEND guides "${generated}/${name}.html")
endforeach()
add_custom_target(packaging_docs ALL DEPENDS "${generated}/bludisko.1.gz" "${generated}/sk/bludisko.1.gz"
                                             "${generated}/changelog.gz" ${guides})

install(FILES "${packaging}/${BLUDISKO_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${packaging}/${BLUDISKO_APP_ID}.svg" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
foreach(size IN LISTS BLUDISKO_ICON_SIZES)
  install(FILES "${BLUDISKO_ICON_DIR}/${size}.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps" RENAME "${BLUDISKO_APP_ID}.png")
endforeach()
install(FILES "${generated}/${BLUDISKO_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${generated}/bludisko.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
install(FILES "${generated}/sk/bludisko.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/sk/man1")
# The guides beside the screenshots they show, each registered with doc-base.
install(FILES "${packaging}/copyright" "${generated}/changelog.gz" ${guides}
              "${PROJECT_SOURCE_DIR}/docs/screenshot-start.png" "${PROJECT_SOURCE_DIR}/docs/screenshot-maze.png"
              "${PROJECT_SOURCE_DIR}/docs/screenshot-error.png" "${PROJECT_SOURCE_DIR}/docs/screenshot-path.png"
              "${PROJECT_SOURCE_DIR}/docs/screenshot-numbered.png" "${PROJECT_SOURCE_DIR}/docs/worksheet-seed42.png"
              "${PROJECT_SOURCE_DIR}/docs/maze-hand-drawn.txt" "${PROJECT_SOURCE_DIR}/docs/settings-fusion.png"
              "${PROJECT_SOURCE_DIR}/docs/settings-adwaita.png" "${PROJECT_SOURCE_DIR}/docs/settings-adwaita-dark.png"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/bludisko")
install(FILES "${packaging}/window-guide.doc-base" DESTINATION "${CMAKE_INSTALL_DATADIR}/doc-base"
        RENAME bludisko.window-guide)
install(FILES "${packaging}/window-guide.sk.doc-base" DESTINATION "${CMAKE_INSTALL_DATADIR}/doc-base"
        RENAME bludisko.window-guide-sk)
install(FILES "${packaging}/classroom.doc-base" DESTINATION "${CMAKE_INSTALL_DATADIR}/doc-base"
        RENAME bludisko.classroom)
install(FILES "${packaging}/classroom.sk.doc-base" DESTINATION "${CMAKE_INSTALL_DATADIR}/doc-base"
        RENAME bludisko.classroom-sk)
