// Plays the whole game in a real window, with the tune playing, and says how much memory the
// program holds as it goes: at most 200 MiB is the aim, and no growth once every kind of room has
// been seen.
// usage: lockmere-memory WALKTHROUGHS

#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>

#include "desktop/folders.h"
#include "desktop/heaps.h"
#include "desktop/mixer.h"
#include "desktop/window.h"
#include "pilot/tour.h"

namespace lockmere {
namespace {

/// What the program holds in memory, and how much of that is files mapped in, such as libraries.
struct Resident {
  double mebibytes = 0;
  double ofFiles = 0;
};

Resident resident() {
  std::ifstream status("/proc/self/status");
  Resident now;
  for (std::string word; status >> word;) {
    double kibibytes = 0;
    if (word == "VmRSS:" && status >> kibibytes) now.mebibytes = kibibytes / 1024;
    if (word == "RssFile:" && status >> kibibytes) now.ofFiles = kibibytes / 1024;
  }
  if (now.mebibytes == 0) throw std::runtime_error("cannot read the resident size");
  return now;
}

struct Peak {
  Resident size;
  std::string place;
};

void measure(const std::filesystem::path& walkthroughs) {
  Window window(true, [](const std::string& fault) { throw SceneError(fault); });
  Mixer mixer(dataFolder() / "sounds");
  mixer.loop("bgSound");
  SceneLibrary scenes(dataFolder() / "scenes");
  pilot::Pilot pilot(scenes, {}, std::cout);
  const auto show = [&] {
    SDL_PumpEvents();
    window.present({&pilot.cockpit().game().director().root()});
  };

  std::map<int, double> afterStage;
  int stage = 0;
  Peak peak;
  for (const pilot::Line& line : pilot::wholeGame(walkthroughs)) {
    if (line.words[0] == "wait") {
      for (Time left = pilot::wholeNumberIn(line.words[1]) * 1ms; left > 0ms;
           left -= displayFrame) {
        pilot.hand().wait(std::min(left, displayFrame));
        show();
      }
    } else {
      if (line.words[0] == "stage") stage = pilot::wholeNumberIn(line.words[1]);
      pilot.obey(line);
      show();
      // The player pauses, and the game draws ahead all that it awaits, and rests.
      while (window.drawAhead({&pilot.cockpit().game().director().root()})) {
      }
      giveBackSpareMemory();
    }
    const Resident now = resident();
    afterStage[stage] = now.mebibytes;
    if (now.mebibytes > peak.size.mebibytes) peak = {now, line.place};
  }

  std::cout << "Resident in a 1280x720 window, through the whole game (aim: at most 200 MiB, "
               "no growth):";
  for (const auto& [number, mebibytes] : afterStage) {
    std::cout << (number == 0 ? " at the start " : ", after stage " + std::to_string(number) + ' ')
              << std::lround(mebibytes);
  }
  std::cout << "; peak " << std::lround(peak.size.mebibytes) << " MiB (" << peak.place << "), "
            << std::lround(peak.size.ofFiles) << " MiB of it mapped files\n";
}

}  // namespace
}  // namespace lockmere

int main(int argc, char** argv) {
  lockmere::shareFewHeaps();
  try {
    if (argc != 2) throw std::runtime_error("usage: lockmere-memory WALKTHROUGHS");
    lockmere::measure(argv[1]);
    return 0;
  } catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return 1;
  }
}
