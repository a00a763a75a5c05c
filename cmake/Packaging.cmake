# SPDX-FileCopyrightText: The Bludisko developers
#
# SPDX-License-Identifier: MIT

# Desktop integration and the Debian package.
# `cmake --install` puts the menu entry, the icon and the AppStream data beside the program;
# `cpack` (run by scripts/package) turns the same install tree into bludisko_<version>_<arch>.deb.

include(GNUInstallDirs)

set(BLUDISKO_PACKAGING_DIR "${CMAKE_CURRENT_LIST_DIR}/../packaging")

install(FILES "${BLUDISKO_PACKAGING_DIR}/bludisko.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${BLUDISKO_PACKAGING_DIR}/bludisko.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
install(FILES "${BLUDISKO_PACKAGING_DIR}/bludisko.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

set(BLUDISKO_MAINTAINER "Bludisko maintainers <maintainers@users.noreply.c-seed-332721cc.example>"
    CACHE STRING "Maintainer written into the Debian package")

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "bludisko")
set(CPACK_PACKAGE_VENDOR "Bludisko")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "${BLUDISKO_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "watch a depth-first search find its way through a maze")
# One paragraph per line; CPack indents them for the control file.
set(CPACK_PACKAGE_DESCRIPTION
    "Bludisko (Slovak for maze) is a small teaching program for watching a
depth-first search. It builds a square maze of 5 x 5 to 20 x 20 cells with
random walls and a monster in one cell, draws it, and then searches for the
monster from a start cell with a recursive backtracking walk, step by step at
a speed the user sets, drawn as a blue path or as numbered squares, while a
log lists the moves. All its texts are Slovak.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_NAME "bludisko")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${BLUDISKO_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION "education")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
# dpkg-shlibdeps finds the Qt and C++ runtime libraries the program links. The rest is what it
# loads at run time: the X11 platform plugin (libqt6gui6 only recommends it), the font the window
# falls back to, and Qt's own Slovak texts (without them Qt's buttons read in English).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")

include(CPack)
