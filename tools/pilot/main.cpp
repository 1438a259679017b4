// Plays the game without a window, from scripts. See README.md.

#include <fstream>
#include <iostream>
#include <optional>
#include <span>

#include "desktop/folders.h"
#include "pilot/pilot.h"
#include "pilot/stumble.h"

namespace lockmere::pilot {
namespace {

// This text is thrown as a Refusal, so it is printed by main() like any other failure.
constexpr const char* usage =
    "usage: lockmere-pilot [--seed N] [--data DIR] [--size WxH] [--stumble STEPS] [--seeds COUNT] "
    "[--roam MOVES] [--fingertips] [SCRIPT...]";

struct Request {
  Options options;
  std::optional<int> stumbles;
  std::optional<int> roams;
  int seeds = 1;
  std::vector<std::vector<Line>> scripts;
};

std::vector<Line> readFile(const std::string& name) {
  std::ifstream file(name);
  if (!file) throw Refusal(name + ": cannot be read");
  return readScript(file, name);
}

// Scripts are read as soon as they are named, so one that cannot be read ends the program before a
// game is started.
Request requestOf(std::span<char*> arguments) {
  Request request;
  for (auto next = arguments.begin(); next != arguments.end();) {
    const std::string argument = *next++;
    // Takes the argument after the option and moves past it, so that the loop does not read it as
    // a script's name.
    const auto value = [&]() -> std::string {
      if (next == arguments.end()) throw Refusal(usage);
      return *next++;
    };
    if (argument == "--seed") {
      request.options.game.seed = static_cast<std::uint32_t>(wholeNumberIn(value()));
    } else if (argument == "--seeds") {
      request.seeds = wholeNumberIn(value());
    } else if (argument == "--data") {
      request.options.game.recordFolder = value();
    } else if (argument == "--size") {
      const std::string size = value();
      // 800x600 is split into 800 and 600. Without an x both parts are the whole text, since npos
      // + 1 wraps round to 0.
      request.options.width = wholeNumberIn(size.substr(0, size.find('x')));
      request.options.height = wholeNumberIn(size.substr(size.find('x') + 1));
    } else if (argument == "--stumble") {
      request.stumbles = wholeNumberIn(value());
    } else if (argument == "--roam") {
      request.roams = wholeNumberIn(value());
    } else if (argument == "--fingertips") {
      request.options.mindsFingertips = true;
    } else if (argument.starts_with("--")) {
      // An unknown option is refused here, and not opened as a file.
      throw Refusal(usage);
    } else {
      request.scripts.push_back(readFile(argument));
    }
  }
  if (request.scripts.empty()) request.scripts.push_back(readScript(std::cin, "stdin"));
  return request;
}

void fly(const Request& request) {
  SceneLibrary scenes(dataFolder() / "scenes");
  for (const std::vector<Line>& script : request.scripts) {
    // Each script starts again from the first seed, as the copy is what gets counted up: seed 5
    // with three runs gives 5, 6 and 7 for every script.
    Options options = request.options;
    for (int run = 0; run < request.seeds; ++run, ++options.game.seed) {
      // Every run has a new game, and the scenes are shared. A folder given by --data is kept, so
      // there the record passes from one run to the next.
      Pilot pilot(scenes, options, std::cout);
      // Stumbling wins if roaming is asked for as well.
      if (request.stumbles) {
        stumble(pilot, script, *request.stumbles, options.game.seed);
      } else if (request.roams) {
        roam(pilot, script, *request.roams, options.game.seed);
      } else {
        pilot.run(script);
      }
    }
  }
}

}  // namespace
}  // namespace lockmere::pilot

int main(int argc, char** argv) {
  using namespace lockmere::pilot;
  try {
    // The first argument is the program's own name.
    fly(requestOf(std::span(argv, static_cast<std::size_t>(argc)).subspan(1)));
    return 0;
  } catch (const std::exception& failure) {
    // One failure ends the whole program, including the scripts and seeds still to come.
    std::cerr << failure.what() << '\n';
    return 1;
  }
}
