# `cmake --install build` and `cpack --config build/CPackConfig.cmake`. The game finds its content beside itself, so
# both go into one private folder, and a link in bin/ starts it.

include(GNUInstallDirs)

set(app_id com.example.VelloranEscape)
set(game_folder lib/velloran-escape)
set(icon ${CMAKE_BINARY_DIR}/velloran-escape.png)

install(TARGETS velloran-escape DESTINATION ${game_folder})
install(FILES ${VELLORAN_PACKAGE} ${icon} DESTINATION ${game_folder})

file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/launcher)
file(CREATE_LINK ../${game_folder}/velloran-escape ${CMAKE_BINARY_DIR}/launcher/velloran-escape SYMBOLIC)
install(DIRECTORY ${CMAKE_BINARY_DIR}/launcher/ DESTINATION bin)

install(FILES packaging/${app_id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/${app_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps RENAME ${app_id}.png)
install(FILES ${VELLORAN_FONT_LICENCE} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/velloran-escape RENAME font-licence.txt)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velloran-escape)
set(CPACK_PACKAGE_CONTACT "Velloran Escape developers <developers@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "point-and-click escape game in a clockwork estate")
set(CPACK_PACKAGE_DESCRIPTION "Fifteen rooms of mechanical puzzles, in six languages.")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS libgl1) # SDL loads it at run time
include(CPack)
