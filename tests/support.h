#pragma once

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "desktop/folders.h"
#include "pilot/pilot.h"

namespace lockmere {

inline const std::filesystem::path testFolder = std::filesystem::path(__FILE__).parent_path();

/// A folder that is gone again when the test ends.
class Scratch {
 public:
  Scratch() = default;
  ~Scratch() { std::filesystem::remove_all(path_); }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  const std::filesystem::path& path() const { return path_; }
  void write(const std::string& file, const std::string& text) const {
    std::ofstream(path_ / file) << text;
  }

 private:
  std::filesystem::path path_ = pilot::makeTemporaryFolder();
};

/// Reads a scene that a test writes in the game's own language, beside its own sheet if it has one.
inline std::shared_ptr<const ClipDefinition> sceneOf(const std::string& lua,
                                                     const std::string& sheet = {}) {
  const Scratch folder;
  for (const char* shared : {"art", "kit"}) {
    std::filesystem::create_symlink(dataFolder() / "scenes" / shared, folder.path() / shared);
  }
  folder.write("test.lua", lua);
  if (!sheet.empty()) folder.write("test.svg", "<svg><defs>\n" + sheet + "</defs></svg>");
  return SceneLibrary(folder.path()).clipClass("test");
}

inline SceneLibrary& gameScenes() {
  static SceneLibrary scenes(dataFolder() / "scenes");
  return scenes;
}

/// A game that a test plays with the pilot's commands.
class Flight {
 public:
  explicit Flight(const pilot::Preparation& preparation = {})
      : pilot_(gameScenes(), {.game = preparation}, printed_) {}

  /// Runs commands, one a line or parted by semicolons. A failure is thrown.
  void operator()(std::string script) {
    std::ranges::replace(script, ';', '\n');
    std::istringstream lines(script);
    pilot_.run(pilot::readScript(lines, "step"));
  }

  /// Plays a level's walkthrough up to the first line that begins with `end`.
  void followUntil(const std::string& level, const std::string& end) {
    std::ifstream file = walkthrough(level);
    std::string line;
    while (std::getline(file, line) && !line.starts_with(end)) (*this)(line);
    if (!file) throw std::runtime_error(level + " has no line '" + end + "'");
  }

  /// Plays the walkthrough of the level that the game is in already.
  void finish(int stage, int level) {
    const std::string name =
        std::to_string(stage) + (level < 10 ? "-0" : "-") + std::to_string(level);
    std::ifstream file = walkthrough(name);
    std::vector<pilot::Line> script = pilot::readScript(file, name);
    script.erase(script.begin());
    pilot_.run(script);
  }

  Lockmere& game() { return pilot_.cockpit().game(); }
  pilot::Pilot& pilot() { return pilot_; }
  std::string printed() const { return printed_.str(); }

 private:
  static std::ifstream walkthrough(const std::string& level) {
    std::ifstream file(testFolder / "walkthroughs" / (level + ".pilot"));
    if (!file) throw std::runtime_error(level + " has no walkthrough");
    return file;
  }

  std::ostringstream printed_;
  pilot::Pilot pilot_;
};

/// Steps that are played after following a level's walkthrough as far as the line `until`.
struct Detour {
  const char* what;
  const char* level;
  const char* until;
  const char* steps;
};

inline void take(std::initializer_list<Detour> detours) {
  for (const Detour& detour : detours) {
    Flight play;
    EXPECT_NO_THROW({
      play.followUntil(detour.level, detour.until);
      play(detour.steps);
    }) << detour.what;
  }
}

}  // namespace lockmere
