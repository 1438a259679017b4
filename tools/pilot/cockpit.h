#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "desktop/curl_network.h"
#include "desktop/file_store.h"
#include "platform/seeded_chance.h"
#include "shell/lockmere.h"

namespace lockmere::pilot {

/// A line of a script cannot be carried out, or what it expects is not so.
class Refusal : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// What a game is started with.
struct Preparation {
  std::uint32_t seed = 1;
  std::filesystem::path recordFolder;
  std::filesystem::path trustedCertificates;
  std::function<void(Settings&)> changeSettings;
};

/// One game on a virtual clock, on a platform that takes notes instead of making noises. Its record
/// is a real file, in a temporary folder unless it is given one.
class Cockpit : private Audio, private Store, private AdNetwork, private Device {
 public:
  Cockpit(SceneLibrary& scenes, const Preparation& preparation);
  ~Cockpit() override;
  Cockpit(const Cockpit&) = delete;
  Cockpit& operator=(const Cockpit&) = delete;

  /// The game, which starts when it is first asked for.
  Lockmere& game();
  bool hasStarted() const { return game_ != nullptr; }
  /// The record that the game will start from.
  Store& record() { return store_; }
  /// A value of the record as it stands on disk.
  std::optional<Value> saved(std::string_view key) const;

  /// What the game has asked of the platform since this was last called.
  std::vector<std::string> takeEvents() { return std::exchange(events_, {}); }
  /// Throws the first SceneError that the game has reported, if it has.
  void checkFaults() const;

 private:
  void play(std::string_view sound) override { note("sound:" + std::string(sound)); }
  void loop(std::string_view) override { note("tune"); }
  void stopAll() override { note("silence"); }

  std::optional<Value> get(std::string_view key) const override { return store_.get(key); }
  void set(std::string_view key, Value value) override { store_.set(key, std::move(value)); }
  void flush() override;

  void showBanner(std::string_view, int, int) override { note("ad:banner"); }
  void request(Format format, std::string_view) override { show(format); }
  bool isReady(Format) const override { return false; }
  void show(Format format) override {
    note(format == Format::video ? "ad:video" : "ad:interstitial");
  }

  void keepAwake() override {}
  void fillScreen() override {}
  bool hasAccelerometer() const override { return true; }
  void openLink(const std::string& url) override { note("link:" + url); }
  void exit() override { note("exit"); }

  void note(std::string event) { events_.push_back(std::move(event)); }

  SceneLibrary& scenes_;
  bool ownsFolder_;
  std::filesystem::path folder_;
  FileStore store_;
  CurlNetwork network_;
  SeededChance chance_;
  Settings settings_;
  std::vector<std::string> events_;
  std::vector<std::string> faults_;
  std::unique_ptr<Lockmere> game_;
};

/// Makes a new, empty folder among the system's temporary files.
std::filesystem::path makeTemporaryFolder();

}  // namespace lockmere::pilot
