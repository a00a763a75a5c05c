# SPDX-FileCopyrightText: The Bludisko developers
#
# SPDX-License-Identifier: MIT

# Desktop integration, the man page and the Debian package's data.
# `cmake --install` puts the menu entry, the icon, the AppStream data, the man page, the copyright and the
# changelog beside the program; scripts/package turns that install tree into bludisko_<version>_<arch>.deb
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
configure_file("${packaging}/changelog.in" "${generated}/changelog" @ONLY)
configure_file("${packaging}/control.in" "${generated}/control" @ONLY)

# Debian wants both compressed with no name and no time stamp in the gzip header (gzip -n).
add_custom_command(OUTPUT "${generated}/bludisko.1.gz" "${generated}/changelog.gz"
                   COMMAND gzip -9nkf bludisko.1 changelog
                   DEPENDS "${generated}/bludisko.1" "${generated}/changelog"
                   WORKING_DIRECTORY "${generated}"
                   COMMENT "Compressing the man page and the changelog"
                   VERBATIM)
add_custom_target(packaging_docs ALL DEPENDS "${generated}/bludisko.1.gz" "${generated}/changelog.gz")

install(FILES "${packaging}/${BLUDISKO_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${packaging}/${BLUDISKO_APP_ID}.svg" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
install(FILES "${generated}/${BLUDISKO_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${generated}/bludisko.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
install(FILES "${packaging}/copyright" "${generated}/changelog.gz"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/bludisko")
