#include "pilot/cockpit.h"

#include <cstdlib>

#include "desktop/folders.h"
#include "game/game.h"

namespace lockmere::pilot {

std::filesystem::path makeTemporaryFolder() {
  std::string name = std::filesystem::temp_directory_path() / "lockmere-XXXXXX";
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
  return name;
}

Cockpit::Cockpit(SceneLibrary& scenes, std::uint32_t seed,
                 const std::filesystem::path& recordFolder)
    : scenes_(scenes),
      ownsFolder_(recordFolder.empty()),
      folder_(ownsFolder_ ? makeTemporaryFolder() : recordFolder),
      store_(folder_),
      chance_(seed) {}

Cockpit::~Cockpit() {
  std::error_code ignored;
  if (ownsFolder_) std::filesystem::remove_all(folder_, ignored);
}

Lockmere& Cockpit::game() {
  if (!game_) {
    game_ = newGame({*this, *this, *this, *this, chance_}, scenes_, builtSettings(dataFolder()),
                    [this](const std::string& fault) { faults_.push_back(fault); });
  }
  return *game_;
}

std::optional<Store::Value> Cockpit::saved(std::string_view key) const {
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
