/*
 * Renders the effects and the tune, and writes each as a WAV file into the directory named on the
 * command line.
 */
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>

#include "sounds/effects.h"
#include "sounds/tune.h"
#include "sounds/wav.h"

namespace lockmere::sounds {
namespace {

void writeAllSounds(const std::filesystem::path& directory) {
  std::filesystem::create_directories(directory);
  // All effects are rendered before the first is written. Files already written stay if a later
  // one fails.
  for (const Effect& effect : renderEffects()) writeWav(directory / effect.fileName, effect.track);
  writeWav(directory / "bgSound.wav", renderTune());
}

}  // namespace
}  // namespace lockmere::sounds

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::cerr << "usage: lockmere-sounds OUTPUT_DIR\n";
    return EXIT_FAILURE;
  }
  try {
    lockmere::sounds::writeAllSounds(argv[1]);
  } catch (const std::exception& error) {
    std::cerr << "lockmere-sounds: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
