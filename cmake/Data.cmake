# The game's data, in share/lockmere beside the programs. Scenes and solutions are linked and not
# copied, so that a changed picture shows without a build.
set(data ${PROJECT_BINARY_DIR}/share/lockmere)
file(MAKE_DIRECTORY ${data})
foreach(folder scenes solutions)
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${data}/${folder} SYMBOLIC)
endforeach()

add_custom_command(OUTPUT ${data}/sounds/bgSound.wav
                   COMMAND lockmere-sounds ${data}/sounds
                   DEPENDS lockmere-sounds
                   COMMENT "Making the sounds")
add_custom_target(sounds DEPENDS ${data}/sounds/bgSound.wav)
add_dependencies(lockmere sounds)

install(DIRECTORY scenes solutions ${data}/sounds DESTINATION share/lockmere
        PATTERN README.md EXCLUDE)
