# The game looks for its assets in ../share/zephyrnook beside its own folder, so an installation can be moved.
set(assets ${PROJECT_BINARY_DIR}/assets)
install(TARGETS zephyrnook RUNTIME DESTINATION bin)
install(DIRECTORY ${assets}/ DESTINATION share/zephyrnook PATTERN ".manifest" EXCLUDE)
install(FILES ${assets}/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME zephyrnook.png)
install(FILES packaging/zephyrnook.desktop DESTINATION share/applications)

# The assets hold two fonts and some glyphs of a third, whose licences must travel with them.
install(FILES docs/credits.md DESTINATION share/doc/zephyrnook)
foreach(font quicksand comfortaa materialdesignicons-webfont)
    install(FILES /usr/share/doc/fonts-${font}/copyright DESTINATION share/doc/zephyrnook RENAME copyright.${font}
            OPTIONAL)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "The zephyrnook maintainers")
set(CPACK_PACKAGE_DESCRIPTION "Puzzles to play with the mouse or by touch, with missions, coins and themes.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What is only opened at run time, and so cannot be read off the program: the window's GL library, the network and
# sound libraries, and the font of the Chinese, Japanese and Korean texts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, libcurl4, libsdl2-mixer-2.0-0, fonts-noto-cjk")
include(CPack)
