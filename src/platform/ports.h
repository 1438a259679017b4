#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

/// Everything that the game asks of the machine it runs on. The desktop answers with SDL; the pilot
/// and the tests answer with stand-ins that take notes.
namespace lockmere {

class Audio {
 public:
  virtual ~Audio() = default;
  /// Plays a sound of the library once, over whatever is playing.
  virtual void play(std::string_view sound) = 0;
  /// Plays a sound of the library from its beginning and without end, as the one tune.
  virtual void loop(std::string_view sound) = 0;
  virtual void stopAll() = 0;
};

/// The key-value store "levels". What is set outlives the run only once it has been flushed.
class Store {
 public:
  using Value = std::variant<double, bool, std::string>;

  virtual ~Store() = default;
  virtual std::optional<Value> get(std::string_view key) const = 0;
  virtual void set(std::string_view key, Value value) = 0;
  virtual void flush() = 0;
};

/// Every call returns at once, and nothing in the game waits for an ad.
class AdNetwork {
 public:
  enum class Format { interstitial, video };

  virtual ~AdNetwork() = default;
  /// Shows a banner at the bottom centre for the rest of the run.
  virtual void showBanner(std::string_view unit, int width, int height) = 0;
  virtual void request(Format format, std::string_view unit) = 0;
  virtual bool isReady(Format format) const = 0;
  virtual void show(Format format) = 0;
};

/// A reading of the accelerometer, in units of standard gravity.
struct Acceleration {
  double x = 0;
  double y = 0;
  double z = 0;
};

class Device {
 public:
  virtual ~Device() = default;
  virtual void keepAwake() = 0;
  /// Takes the whole screen and stretches the design area over it.
  virtual void fillScreen() = 0;
  virtual bool hasAccelerometer() const = 0;
  /// Opens an address outside the game.
  virtual void openLink(const std::string& url) = 0;
  virtual void exit() = 0;
};

/// A fetch that is under way. Destroying it gives it up.
class Download {
 public:
  struct Result {
    std::string bytes;
    std::string failure;  ///< Why there are none; empty if all is well.
  };

  virtual ~Download() = default;
  /// Does what can be done without waiting. Gives the result once, when there is one.
  virtual std::optional<Result> poll() = 0;
};

class Network {
 public:
  virtual ~Network() = default;
  /// Starts a fetch, which fails as soon as more than `mostBytes` arrive.
  virtual std::unique_ptr<Download> fetch(const std::string& url, std::size_t mostBytes) = 0;
};

class Chance {
 public:
  virtual ~Chance() = default;
  /// At least 0 and less than 1.
  virtual double fraction() = 0;
};

struct Platform {
  Audio& audio;
  Store& store;
  AdNetwork& ads;
  Device& device;
  Network& network;
  Chance& chance;
};

}  // namespace lockmere
