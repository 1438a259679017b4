/*
 * Locates the game's installed data and the player's own folder from SDL's base path and the
 * environment.
 */
#include "desktop/folders.h"

#include "painter/owned.h"
#include "painter/sdl.h"

namespace lockmere {

std::filesystem::path dataFolder() {
  const Owned<char, SDL_free> program(
      orThrow(SDL_GetBasePath(), "cannot find the program's folder"));
  for (const char* place : {"share/lockmere", "../share/lockmere"}) {
    // From /opt/game/bin/ the second place becomes /opt/game/share/lockmere.
    auto folder = (std::filesystem::path(program.get()) / place).lexically_normal();
    if (std::filesystem::is_directory(folder)) return folder;
  }
  throw std::runtime_error(std::string("cannot find share/lockmere near ") + program.get());
}

std::filesystem::path userFolder() {
  const char* dataHome = SDL_getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored, as the XDG specification asks.
  if (dataHome && *dataHome == '/') return std::filesystem::path(dataHome) / "lockmere";
  const char* home = SDL_getenv("HOME");
  return std::filesystem::path(home ? home : ".") / ".local/share/lockmere";
}

}  // namespace lockmere
