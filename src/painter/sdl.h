#pragma once

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace lockmere {

/// Passes on what SDL has made, or throws with SDL's reason why it has not.
template <typename T>
T* orThrow(T* made, const std::string& failure) {
  if (!made) throw std::runtime_error(failure + ": " + SDL_GetError());
  return made;
}

}  // namespace lockmere
