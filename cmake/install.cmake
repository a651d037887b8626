# `cmake --install`: the two programs, a freedesktop desktop entry with its icon in the hicolor theme,
# AppStream metadata, the help as HTML and the renderer's manual page, in the usual places below the prefix.
include(GNUInstallDirs)

install(TARGETS plotvik plotvik-render RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(PLOTVIK_DESKTOP_FILE ${CMAKE_CURRENT_BINARY_DIR}/desktop/${PLOTVIK_APP_ID}.desktop)
set(PLOTVIK_METAINFO_FILE ${CMAKE_CURRENT_BINARY_DIR}/desktop/${PLOTVIK_APP_ID}.metainfo.xml)
configure_file(resources/desktop/plotvik.desktop.in ${PLOTVIK_DESKTOP_FILE} @ONLY)
configure_file(resources/desktop/plotvik.metainfo.xml.in ${PLOTVIK_METAINFO_FILE} @ONLY)
install(FILES ${PLOTVIK_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PLOTVIK_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

foreach(size 16 22 24 32 48 64 128 256)
    install(FILES resources/desktop/plotvik-${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${PLOTVIK_APP_ID}.png)
endforeach()
install(FILES resources/icons/plotvik.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${PLOTVIK_APP_ID}.svg)

install(DIRECTORY help/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/help FILES_MATCHING PATTERN "*.html" PATTERN "*.png")
install(FILES resources/man/plotvik-render.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The installed files pass the freedesktop and AppStream validators, and an install lays them out as above.
add_test(NAME install_desktop_entry COMMAND desktop-file-validate ${PLOTVIK_DESKTOP_FILE})
add_test(NAME install_appstream COMMAND appstreamcli validate --no-net ${PLOTVIK_METAINFO_FILE})
add_test(NAME install_layout COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_CURRENT_BINARY_DIR}
    -DPREFIX=${CMAKE_CURRENT_BINARY_DIR}/install-test -DAPP_ID=${PLOTVIK_APP_ID}
    -P ${CMAKE_CURRENT_SOURCE_DIR}/tests/install/install_layout.cmake)
set_tests_properties(install_desktop_entry install_appstream install_layout PROPERTIES LABELS install
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
