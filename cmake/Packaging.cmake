# The game looks for its assets in ../share/zephyrnook beside its own folder (ZN_INSTALL_BINDIR), so an installation
# can be moved.
set(ZN_MAINTAINER_NAME "zephyrnook maintainers" CACHE STRING "Who answers for the package")
set(ZN_MAINTAINER_EMAIL "maintainers@zephyrnook.invalid" CACHE STRING "Where the package's maintainers are written to")
set(ZN_MAINTAINER "${ZN_MAINTAINER_NAME} <${ZN_MAINTAINER_EMAIL}>")
set(ZN_SCREENSHOTS_URL "https://zephyrnook.invalid/screenshots" CACHE STRING
    "Where the pictures of docs/screenshots are published, for software centres")
set(ZN_APP_ID "org.zephyrnook.zephyrnook")

set(assets ${PROJECT_BINARY_DIR}/assets)
set(packaging ${PROJECT_SOURCE_DIR}/packaging)
set(made ${PROJECT_BINARY_DIR}/packaging)
install(TARGETS zephyrnook RUNTIME DESTINATION ${ZN_INSTALL_BINDIR})
install(DIRECTORY ${assets}/ DESTINATION share/zephyrnook PATTERN ".manifest" EXCLUDE PATTERN "desktop" EXCLUDE
        REGEX "\\.(ttf|TTF)$" EXCLUDE)

# The fonts are Debian's own, linked where the game looks for them rather than shipped twice.
file(STRINGS ${PROJECT_SOURCE_DIR}/assets/fonts.csv font_rows)
list(POP_FRONT font_rows)
foreach(row IN LISTS font_rows)
    string(REPLACE "," ";" row "${row}")
    list(GET row 0 name)
    list(GET row 1 system_file)
    install(CODE "
        set(link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/zephyrnook/${name}\")
        set(target \"${system_file}\")
        if(CMAKE_INSTALL_PREFIX STREQUAL \"/usr\")
            get_filename_component(folder \"/usr/share/zephyrnook/${name}\" DIRECTORY)
            file(RELATIVE_PATH target \"\${folder}\" \"${system_file}\")
        endif()
        get_filename_component(folder \"\${link}\" DIRECTORY)
        file(MAKE_DIRECTORY \"\${folder}\")
        file(REMOVE \"\${link}\")
        file(CREATE_LINK \"\${target}\" \"\${link}\" SYMBOLIC)
        message(STATUS \"Linking: \${link} -> \${target}\")")
endforeach()

# The menu entry, its icon at the sizes that desktops ask for, and what a software centre shows.
# The entry names the game by its full path: games/ is not on every session's PATH.
install(CODE "
    file(READ \"${packaging}/zephyrnook.desktop\" entry)
    string(REPLACE \"Exec=zephyrnook\" \"Exec=\${CMAKE_INSTALL_PREFIX}/${ZN_INSTALL_BINDIR}/zephyrnook\" entry \"\${entry}\")
    file(WRITE \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/zephyrnook.desktop\" \"\${entry}\")
    message(STATUS \"Writing: \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/zephyrnook.desktop\")")
foreach(size 48 64 128 256)
    install(FILES ${assets}/desktop/icon-${size}.png DESTINATION share/icons/hicolor/${size}x${size}/apps
            RENAME zephyrnook.png)
endforeach()
install(FILES ${assets}/desktop/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME zephyrnook.svg)
configure_file(${packaging}/zephyrnook.metainfo.xml.in ${made}/${ZN_APP_ID}.metainfo.xml @ONLY)
install(FILES ${made}/${ZN_APP_ID}.metainfo.xml DESTINATION share/metainfo)

# The manual page is written from --help, once the game is built.
add_custom_command(OUTPUT ${made}/zephyrnook.6.gz
                   COMMAND ${packaging}/make-manual $<TARGET_FILE:zephyrnook> ${made}/zephyrnook.6.gz
                   DEPENDS zephyrnook ${packaging}/make-manual VERBATIM)
add_custom_target(manual ALL DEPENDS ${made}/zephyrnook.6.gz)
install(FILES ${made}/zephyrnook.6.gz DESTINATION share/man/man6)

# The copyright file holds the game's licence and that of the icon glyphs in its sprite sheets, whose text comes from
# their own package.
set(icons_copyright /usr/share/doc/fonts-materialdesignicons-webfont/copyright)
set(icons_licence "")
if(EXISTS ${icons_copyright})
    file(READ ${icons_copyright} text)
    string(FIND "${text}" "\n\nLicense: SIL-OPEN-FONT-LICENSE-and-CC-BY\n" start)
    if(start GREATER -1)
        math(EXPR start "${start} + 2")
        string(SUBSTRING "${text}" ${start} -1 icons_licence)
        string(FIND "${icons_licence}" "\n\n" end)
        if(end GREATER -1)
            string(SUBSTRING "${icons_licence}" 0 ${end} icons_licence)
        endif()
    endif()
endif()
if(NOT icons_licence)
    message(FATAL_ERROR "The licence of the icon glyphs was not found in ${icons_copyright}")
endif()
configure_file(${packaging}/copyright.in ${made}/copyright @ONLY)
file(APPEND ${made}/copyright "License: SIL-OPEN-FONT-LICENSE-and-CC-BY\n\n${icons_licence}\n")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${packaging}/copyright.in ${packaging}/changelog
                                                                ${PROJECT_SOURCE_DIR}/assets/fonts.csv)
execute_process(COMMAND gzip -9nc ${packaging}/changelog OUTPUT_FILE ${made}/changelog.gz COMMAND_ERROR_IS_FATAL ANY)
install(FILES ${made}/copyright ${made}/changelog.gz ${PROJECT_SOURCE_DIR}/docs/credits.md
        DESTINATION share/doc/zephyrnook)

set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "${ZN_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calm collection of logic puzzles")
set(CPACK_PACKAGE_DESCRIPTION [[
Eighteen puzzle games with 13,600 levels: connecting dots, fitting blocks,
tangram, ropes, regions, Sokoban, sliding blocks, pipes, colour gradients,
lasers, a painting ball, sudoku, one-stroke figures, a rolling ball, matching
boxes, island bridges, filling and folding. Beside them stand three endless
mini games, and coins, hints, missions, daily rewards, eight themes and eleven
languages. Played with the mouse or by touch.]])
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What is only opened at run time, and so cannot be read off the program: the window's GL library, the network and
# sound libraries, and the fonts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, libcurl4, libsdl2-mixer-2.0-0, fonts-quicksand, fonts-comfortaa, fonts-noto-cjk")
include(CPack)
