#pragma once

#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <string>

#include "painter/owned.h"
#include "platform/ports.h"

namespace lockmere {

/// Plays the WAV files of a folder through SDL2_mixer. Without a sound device it is silent.
class Mixer : public Audio {
 public:
  explicit Mixer(std::filesystem::path folder);
  ~Mixer() override;
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  void play(std::string_view sound) override;
  void loop(std::string_view sound) override;
  void stopAll() override;

 private:
  std::string fileOf(std::string_view sound) const;

  std::filesystem::path folder_;
  bool isOpen_;
  std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> effects_;
  Owned<Mix_Music, Mix_FreeMusic> tune_;
};

}  // namespace lockmere
