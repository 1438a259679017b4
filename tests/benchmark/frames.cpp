// Times the frames of every walkthrough with the software renderer, against a yardstick Y: the time
// that librsvg takes to draw one whole room at 1280x720. The speed of a shared machine drifts, so Y
// is taken anew beside each level, and that level's times are counted in it. Between taps the game
// may draw ahead for as long as the quickest player pauses.
// usage: lockmere-benchmark YARDSTICK.svg WALKTHROUGH...

#include <librsvg/rsvg.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iomanip>
#include <iostream>

#include "desktop/folders.h"
#include "desktop/heaps.h"
#include "pilot/pilot.h"

namespace lockmere {
namespace {

/// Each level is played this often, and each frame counts with its best time, so that the figures
/// are the game's and not those of whatever else the machine was doing.
constexpr int repeats = 3;

struct Sample {
  double ys;  ///< Milliseconds until `measure` has counted them in Y.
  std::string place;
};

struct Timings {
  std::vector<Sample> entries;
  std::vector<Sample> taps;
  std::vector<Sample> moving;
};

double millisecondsFor(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

double yardstick(const char* file) {
  const Owned<RsvgHandle, g_object_unref> svg(rsvg_handle_new_from_file(file, nullptr));
  if (!svg) throw std::runtime_error(std::string("cannot read ") + file);
  const Owned<cairo_surface_t, cairo_surface_destroy> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1280, 720));
  const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
  const RsvgRectangle viewport{0, 0, 1280, 720};
  std::vector<double> times(7);
  std::ranges::generate(times, [&] {
    return millisecondsFor(
        [&] { rsvg_handle_render_document(svg.get(), cairo.get(), &viewport, nullptr); });
  });
  return std::ranges::min(times);
}

/// A player looks at each new frame before tapping again: at the quickest for this long, in which
/// the game draws ahead what it has parked beyond the screen, as it would between events.
constexpr auto glance = 150ms;

/// Plays a level with nothing cached. The step that leaves it is the next screen's entry, not a
/// tap.
Timings play(SceneLibrary& scenes, const std::vector<pilot::Line>& script) {
  pilot::Pilot pilot(scenes, {}, std::cout);
  Canvas canvas(1280, 720);
  Timings timings;
  const Clip* room = nullptr;
  const auto time = [&](std::vector<Sample>& samples, const pilot::Line& line,
                        const Callback& step) {
    bool hasPainted = false;
    const double milliseconds = millisecondsFor([&] {
      step();
      hasPainted = canvas.paint(pilot.cockpit().game().director().root());
    });
    if (!room) room = pilot.cockpit().game().host().bgClip();
    if (hasPainted && room == pilot.cockpit().game().host().bgClip())
      samples.push_back({milliseconds, line.place});
  };
  const auto glanceAt = [&] {
    const auto until = std::chrono::steady_clock::now() + glance;
    while (std::chrono::steady_clock::now() < until &&
           canvas.drawAhead(pilot.cockpit().game().director().root())) {
    }
    giveBackSpareMemory();
  };
  for (const pilot::Line& line : script) {
    if (line.words[0] == "level") {
      time(timings.entries, line, [&] { pilot.obey(line); });
      glanceAt();
      continue;
    }
    if (line.words[0] != "wait") {
      // A line may make several taps, as a dial turned to a number does; each has its frame.
      int taps = 0;
      pilot.hand().watchTaps([&](const Callback& tap) {
        pilot::Line where = line;
        if (++taps > 1) where.place += ", tap " + std::to_string(taps);
        time(timings.taps, where, tap);
        glanceAt();
      });
      pilot.obey(line);
      pilot.hand().watchTaps({});
      continue;
    }
    for (Time left = pilot::wholeNumberIn(line.words[1]) * 1ms; left > 0ms; left -= displayFrame) {
      time(timings.moving, line, [&] { pilot.hand().wait(std::min(left, displayFrame)); });
    }
  }
  return timings;
}

/// The median, the 95th percentile and the worst, how many samples take longer than `most` Y, and
/// where the slowest few of those are.
void report(const char* what, std::vector<Sample> samples, double most) {
  if (samples.empty()) return;
  std::ranges::sort(samples, {}, &Sample::ys);
  const auto at = [&](std::size_t percent) {
    return samples[(samples.size() - 1) * percent / 100].ys;
  };
  const auto over =
      std::ranges::count_if(samples, [&](const Sample& sample) { return sample.ys > most; });
  std::cout << what << ": median " << at(50) << " Y, 95% " << at(95) << " Y, worst " << at(100)
            << " Y (" << samples.back().place << "), " << over << " of " << samples.size()
            << " over " << most << " Y\n";
  constexpr std::ptrdiff_t named = 8;
  for (auto slow = samples.rbegin(); slow != samples.rbegin() + std::min(over, named); ++slow) {
    std::cout << "  " << slow->ys << " Y at " << slow->place << '\n';
  }
}

void measure(const char* yardstickFile, const std::vector<std::filesystem::path>& walkthroughs) {
  SceneLibrary scenes(dataFolder() / "scenes");
  std::vector<double> ys;
  Timings all;
  for (const auto& walkthrough : walkthroughs) {
    std::ifstream file(walkthrough);
    const auto script = pilot::readScript(file, walkthrough.filename());
    std::vector<Timings> runs(repeats);
    std::ranges::generate(runs, [&] {
      const double y = ys.emplace_back(yardstick(yardstickFile));
      Timings run = play(scenes, script);
      for (const auto kind : {&Timings::entries, &Timings::taps, &Timings::moving}) {
        for (Sample& sample : run.*kind) sample.ys /= y;
      }
      return run;
    });
    for (const auto kind : {&Timings::entries, &Timings::taps, &Timings::moving}) {
      for (std::size_t i = 0; i < (runs[0].*kind).size(); ++i) {
        const auto timeIn = [&](const Timings& run) { return (run.*kind).at(i).ys; };
        (all.*kind).push_back(((*std::ranges::min_element(runs, {}, timeIn)).*kind)[i]);
      }
    }
  }
  std::ranges::sort(ys);
  std::cout << std::fixed << std::setprecision(2) << "Y = " << ys[ys.size() / 2] << " ms (from "
            << ys.front() << " to " << ys.back() << ")\n";
  report("Entering a room, nothing cached (aim: median 2, worst 3)", all.entries, 3);
  report("From a tap to its frame (aim: 0.5)", all.taps, 0.5);
  report("A frame while something moves (aim: 0.5)", all.moving, 0.5);
}

}  // namespace
}  // namespace lockmere

int main(int argc, char** argv) {
  lockmere::shareFewHeaps();  // As the game does.
  try {
    if (argc < 3)
      throw std::runtime_error("usage: lockmere-benchmark YARDSTICK.svg WALKTHROUGH...");
    lockmere::measure(argv[1], {argv + 2, argv + argc});
    return 0;
  } catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return 1;
  }
}
