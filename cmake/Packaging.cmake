# Where the game goes when it is installed: the program with the system's games, its entries in a
# desktop's menu and a software centre, its manual page, its changelog and its licences. `cpack`
# makes a Debian package of it all.
set(id org.example.lockmere)
set(games_folder games)
set(packaging ${PROJECT_BINARY_DIR}/generated/packaging)
set(doc_folder share/doc/lockmere)

install(TARGETS lockmere DESTINATION ${games_folder})

# The menu starts the game by its whole path, since not every session has the games on its PATH.
# The path is known only as the game is installed.
install(CODE "
  set(program \"\${CMAKE_INSTALL_PREFIX}/${games_folder}/lockmere\")
  configure_file(${PROJECT_SOURCE_DIR}/packaging/${id}.desktop.in
                 \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/${id}.desktop\" @ONLY)
")
install(FILES packaging/${id}.svg DESTINATION share/icons/hicolor/scalable/apps)
configure_file(packaging/${id}.metainfo.xml.in ${packaging}/${id}.metainfo.xml @ONLY)
install(FILES ${packaging}/${id}.metainfo.xml DESTINATION share/metainfo)

# Debian keeps manual pages and changelogs compressed as gzip -9n does, without a name or a time.
foreach(page lockmere.6 changelog)
  add_custom_command(OUTPUT ${packaging}/${page}.gz
                     COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/packaging/${page} ${packaging}
                     COMMAND gzip -9nf ${packaging}/${page}
                     DEPENDS packaging/${page})
  list(APPEND compressed ${packaging}/${page}.gz)
endforeach()
add_custom_target(compressed_pages ALL DEPENDS ${compressed})
install(FILES ${packaging}/lockmere.6.gz DESTINATION share/man/man6)
install(FILES ${packaging}/changelog.gz DESTINATION ${doc_folder})

# The copyright file in Debian's machine-readable form carries whole every licence that Debian's
# systems lack: a line of the text becomes a line with a space before it, and an empty line a dot.
set(licence ${PROJECT_SOURCE_DIR}/LICENSES/CC-BY-SA-4.0.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS packaging/copyright.in ${licence})
file(READ packaging/copyright.in copyright)
file(READ ${licence} licence_text)
string(REGEX REPLACE "\n+$" "" licence_text "${licence_text}")
string(REPLACE "\n" "\n " licence_text " ${licence_text}")
foreach(pass 1 2) # Twice, since empty lines that follow each other share a line break.
  string(REPLACE "\n \n" "\n .\n" licence_text "${licence_text}")
endforeach()
file(CONFIGURE OUTPUT ${packaging}/copyright CONTENT "${copyright}${licence_text}\n" @ONLY)
install(FILES ${packaging}/copyright DESTINATION ${doc_folder})

set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "The makers of Lockmere <lockmere@example.org>")
# The same words as the software centre's summary and description.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Room-escape game of 138 drawn rooms")
set(CPACK_PACKAGE_DESCRIPTION [[
A room-escape game for finger or mouse. Look round a room, take what is
loose, work out what it is for, read the clue and open the door: through a
moonlit manor, the shops of a village, a mountain tarn, a tower and a valley
on the evening of its lantern festival.

Every code is shown somewhere in its room, and no mistake leaves you stuck.
All five stages are open from the first start, and each has a page of
solutions.]])
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-quicksand, xdg-utils, ca-certificates")
include(CPack)
