/*
 * Builds a game with the cockpit itself as its sound, store, advertisements and device, and keeps
 * what the game does for a script to look at. The game is made by the first call of game(), so the
 * record has to be prepared before that. Faults that the game reports gather in a list, and
 * checkFaults() turns the first into an exception.
 */
#include "pilot/cockpit.h"

#include <cstdlib>

#include "desktop/folders.h"
#include "game/game.h"

namespace lockmere::pilot {

std::filesystem::path makeTemporaryFolder() {
  std::string name = std::filesystem::temp_directory_path() / "lockmere-XXXXXX";
  // mkdtemp writes the name it has chosen over the six X's, so `name` is the real folder
  // afterwards.
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
  return name;
}

// Members are built in the order of their declaration, so ownsFolder_ is settled before folder_
// depends on it, and folder_ before store_ opens it.
Cockpit::Cockpit(SceneLibrary& scenes, const Preparation& preparation)
    : scenes_(scenes),
      ownsFolder_(preparation.recordFolder.empty()),
      folder_(ownsFolder_ ? makeTemporaryFolder() : preparation.recordFolder),
      store_(folder_),
      network_(preparation.trustedCertificates),
      chance_(preparation.seed),
      settings_(builtSettings(dataFolder())) {
  if (preparation.changeSettings) preparation.changeSettings(settings_);
}

Cockpit::~Cockpit() {
  // A folder that cannot be removed is let be, because a destructor must not throw.
  std::error_code ignored;
  if (ownsFolder_) std::filesystem::remove_all(folder_, ignored);
}

Lockmere& Cockpit::game() {
  if (!game_) {
    game_ = newGame({*this, *this, *this, *this, network_, chance_}, scenes_, settings_,
                    [this](const std::string& fault) { faults_.push_back(fault); });
  }
  return *game_;
}

std::optional<Store::Value> Cockpit::saved(std::string_view key) const {
  // A second store reads the folder anew, so values that store_ has not yet written out do not
  // show here.
  return FileStore(folder_).get(key);
}

void Cockpit::checkFaults() const {
  if (!faults_.empty()) throw SceneError(faults_.front());
}

void Cockpit::flush() {
  note("flush");
  store_.flush();
}

}  // namespace lockmere::pilot
