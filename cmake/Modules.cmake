# Lays the modules of stage 5 out as on a level server, and lists their sizes and digests for the
# game. Changing a module makes the next build do this again.
set(server ${PROJECT_BINARY_DIR}/share/lockmere/server)
foreach(level RANGE 1 25)
  set(module ${PROJECT_SOURCE_DIR}/modules/level${level}.lua)
  configure_file(${module} ${server}/games/ombrevale/level${level}.lua COPYONLY)
  file(SIZE ${module} size)
  file(SHA256 ${module} digest)
  string(APPEND listed_modules "\n              {${size}, \"${digest}\"},")
endforeach()

install(DIRECTORY ${server} DESTINATION share/lockmere)
