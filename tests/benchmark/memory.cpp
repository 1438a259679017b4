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

double residentMebibytes() {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    if (word == "VmRSS:") {
      double kibibytes = 0;
      status >> kibibytes;
      return kibibytes / 1024;
    }
  }
  throw std::runtime_error("cannot read the resident size");
}

struct Peak {
  double mebibytes = 0;
  std::string place;
};

void measure(const std::filesystem::path& walkthroughs) {
  Window window(true);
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
    }
    const double now = residentMebibytes();
    afterStage[stage] = now;
    if (now > peak.mebibytes) peak = {now, line.place};
  }

  std::cout << "Resident in a 1280x720 window, through the whole game (aim: at most 200 MiB, "
               "no growth):";
  for (const auto& [number, mebibytes] : afterStage) {
    std::cout << (number == 0 ? " at the start " : ", after stage " + std::to_string(number) + ' ')
              << std::lround(mebibytes);
  }
  std::cout << "; peak " << std::lround(peak.mebibytes) << " MiB (" << peak.place << ")\n";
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
