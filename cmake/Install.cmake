# What `cmake --install` puts under the prefix besides the programs (src/app, src/cli): the desktop
# entry, icons, AppStream metainfo, the contact file type and the manual pages; and the Debian
# package `cpack -G DEB` builds from the same install.
include(GNUInstallDirs)

set(QUORVIN_DESKTOP_DIR ${CMAKE_SOURCE_DIR}/data/desktop)
set(QUORVIN_APP_ID example.lorq.Quorvin)

install(FILES ${QUORVIN_DESKTOP_DIR}/${QUORVIN_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${QUORVIN_DESKTOP_DIR}/${QUORVIN_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${QUORVIN_DESKTOP_DIR}/quorvin-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME quorvin.xml)
foreach(size 16 22 24 32 48 64 128 256)
    install(FILES ${QUORVIN_DESKTOP_DIR}/icons/quorvin-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME quorvin.png)
endforeach()
install(FILES ${QUORVIN_DESKTOP_DIR}/icons/quorvin.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${QUORVIN_DESKTOP_DIR}/quorvin.1 ${QUORVIN_DESKTOP_DIR}/quorvin-cli.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The Debian package: `cmake --build build && cd build && cpack -G DEB`. The libraries it needs are
# found by dpkg-shlibdeps from the programs themselves; the SVG icon engine and image plugin are loaded
# at run time, not linked, so the package names them: without them every picture of the program is blank.
set(CPACK_PACKAGE_NAME quorvin)
set(CPACK_PACKAGE_VENDOR Lorq)
set(CPACK_PACKAGE_CONTACT "Lorq <support@lorq.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "personal contact manager")
set(CPACK_PACKAGE_DESCRIPTION "Quorvin keeps your contacts in a contact file, filed in a tree of folders,
with a record card for each contact, search, CSV import, printing and a command-line tool.")
set(CPACK_PACKAGE_HOMEPAGE_URL https://www.lorq.example/quorvin)
set(CPACK_PACKAGE_INSTALL_DIRECTORY /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "desktop-file-utils, shared-mime-info")
include(CPack)
