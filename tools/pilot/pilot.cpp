/*
 * Reads scripts and carries them out line by line on one game. readScript() splits the text into
 * words and notes where each line stands; run() passes the lines to obey(), which finds the
 * command in a table, checks the number of its arguments and calls it. Most commands go through
 * the hand, and some speak to the game or its director directly. Whatever fails comes out of run()
 * as a Refusal that begins with the line's place.
 */
#include "pilot/pilot.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <istream>
#include <iterator>
#include <sstream>

#include "pilot/probes.h"

namespace lockmere::pilot {
namespace {

// An upper limit for commands that take a list of words.
constexpr std::size_t many = 100;

// The word must be a number to its very end, so 12a fails, and so does a value too large for the
// type. On failure `number` may already have been changed.
template <typename T>
bool parse(const std::string& word, T& number) {
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  return error == std::errc{} && end == word.data() + word.size();
}

/// A clip that shows a frame around each target.
std::shared_ptr<const ClipDefinition> outlinesOf(const std::vector<Target>& targets) {
  // The rectangles are in the coordinates of the targets, so the picture fits over the scene
  // without being moved.
  std::ostringstream svg;
  for (const auto& [clip, point, rect] : targets) {
    svg << R"(<rect fill="none" stroke="#0f0" stroke-width="2" x=")" << rect.x << "\" y=\""
        << rect.y << "\" width=\"" << rect.width << "\" height=\"" << rect.height << "\"/>";
  }
  const auto picture = std::make_shared<const Picture>(Picture{.markup = svg.str()});
  return std::make_shared<ClipDefinition>(ClipDefinition{.layers = {{.content = picture}}});
}

}  // namespace

double numberIn(const std::string& word) {
  double number = 0;
  if (!parse(word, number)) throw Refusal("wanted a number, found " + word);
  return number;
}

int wholeNumberIn(const std::string& word) {
  int number = 0;
  // Zero is allowed, so callers that need at least one have to see to that themselves.
  if (!parse(word, number) || number < 0) throw Refusal("wanted a whole number, found " + word);
  return number;
}

std::vector<Line> readScript(std::istream& text, const std::string& name) {
  std::vector<Line> script;
  int number = 0;
  for (std::string line; std::getline(text, line);) {
    // Empty lines and comments count too, so the number agrees with what an editor shows.
    ++number;
    // Everything from the first # is dropped. Without one, find() gives npos and the whole line
    // stays.
    std::istringstream stream(line.substr(0, line.find('#')));
    std::vector<std::string> words(std::istream_iterator<std::string>{stream}, {});
    if (!words.empty()) script.push_back({name + ':' + std::to_string(number), std::move(words)});
  }
  return script;
}

// The limits on the number of arguments are checked before `run` is called, so the handlers index
// their arguments without looking.
struct Pilot::Command {
  std::string_view name;
  std::size_t fewest;
  std::size_t most;
  std::function<void(Pilot&, const Arguments&)> run;
};

// The table is built once and shared by all pilots, which is why each handler is given the pilot
// to act on. For turn and order a missing last argument means that the clips are tapped
// themselves.
const std::vector<Pilot::Command>& Pilot::commands() {
  using A = const Arguments&;
  static const std::vector<Command> table{
      {"level", 2, 2,
       [](Pilot& p, A a) { p.hand_.enterLevel(wholeNumberIn(a[0]), wholeNumberIn(a[1])); }},
      {"stage", 1, 1, [](Pilot& p, A a) { p.hand_.chooseStage(wholeNumberIn(a[0])); }},
      {"choose", 2, 2,
       [](Pilot& p, A a) { p.hand_.chooseLevel(wholeNumberIn(a[0]), wholeNumberIn(a[1])); }},
      {"tap", 1, 2, &Pilot::tap},
      {"press", 1, 1, [](Pilot& p, A a) { p.director().press(p.hand_.aimAt(a[0])); }},
      {"release", 1, 1, [](Pilot& p, A a) { p.director().release(p.hand_.aimAt(a[0])); }},
      {"hover", 1, 1, [](Pilot& p, A a) { p.director().movePointer(p.hand_.aimAt(a[0])); }},
      {"wait", 1, 1, [](Pilot& p, A a) { p.hand_.wait(wholeNumberIn(a[0]) * 1ms); }},
      {"back", 0, 0, [](Pilot& p, A) { p.cockpit_.game().handleKeys(); }},
      {"shake", 3, 3,
       [](Pilot& p, A a) {
         p.cockpit_.game().onAcceleration({numberIn(a[0]), numberIn(a[1]), numberIn(a[2])});
       }},
      {"activate", 0, 0, [](Pilot& p, A) { p.cockpit_.game().onActivate(); }},
      {"deactivate", 0, 0, [](Pilot& p, A) { p.cockpit_.game().onDeactivate(); }},
      {"expect", 1, many, &Pilot::expect},
      {"print", 1, 1, [](Pilot& p, A a) { p.out_ << probe(p.cockpit_, a[0]) << '\n'; }},
      {"targets", 0, 0, [](Pilot& p, A) { p.listTargets(); }},
      {"shot", 1, 1, [](Pilot& p, A a) { p.shoot(a[0], false); }},
      {"outline", 1, 1, [](Pilot& p, A a) { p.shoot(a[0], true); }},
      {"select", 1, 1, [](Pilot& p, A a) { p.hand_.select(wholeNumberIn(a[0])); }},
      {"use", 2, 2,
       [](Pilot& p, A a) {
         // The item has to be chosen first, as the tap that follows is meant to use it.
         p.hand_.select(wholeNumberIn(a[0]));
         p.hand_.tap(a[1]);
       }},
      {"turn", 2, 3,
       [](Pilot& p, A a) { p.hand_.turn(a[0], wholeNumberIn(a[1]), a.size() == 3 ? a[2] : a[0]); }},
      {"dial", 2, many,
       [](Pilot& p, A a) {
         std::vector<int> frames;
         // All frames are read before the first dial is turned, so a bad number leaves the lock as
         // it was.
         std::transform(a.begin() + 1, a.end(), std::back_inserter(frames), wholeNumberIn);
         p.hand_.dial(a[0], frames);
       }},
      {"type", 2, 2,
       [](Pilot& p, A a) {
         // Each character completes a name: `type panel_mc2.n 469` taps panel_mc2.n4, panel_mc2.n6
         // and panel_mc2.n9.
         for (const char digit : a[1]) p.hand_.tap(a[0] + digit);
       }},
      {"order", 1, 2, [](Pilot& p, A a) { p.hand_.order(a.front(), a.back()); }},
  };
  return table;
}

Pilot::Pilot(SceneLibrary& scenes, const Options& options, std::ostream& out)
    : options_(options),
      out_(out),
      cockpit_(scenes, options.game),
      hand_(cockpit_, options.mindsFingertips) {}

void Pilot::obey(const Line& line) {
  const std::string& name = line.words.front();
  const Arguments arguments(line.words.begin() + 1, line.words.end());
  const auto command = std::ranges::find(commands(), name, &Command::name);
  if (command == commands().end()) throw Refusal("wanted a command, found " + name);
  if (arguments.size() < command->fewest || arguments.size() > command->most) {
    throw Refusal("wanted other arguments for " + name + ", found " +
                  std::to_string(arguments.size()));
  }
  command->run(*this, arguments);
  // Commands such as press and back do not go through the hand's own check, so their faults are
  // caught here.
  cockpit_.checkFaults();
}

void Pilot::run(const std::vector<Line>& script) {
  for (const Line& line : script) {
    try {
      obey(line);
    } catch (const std::runtime_error& failure) {
      // Failures of every kind become a Refusal here, with the place in front, as in `name:12:
      // wanted a number, found x`.
      throw Refusal(line.place + ": " + failure.what());
    }
  }
}

void Pilot::tap(const Arguments& arguments) {
  // The first word decides what the second means: `tap 550 150` is a point, while `tap pan1.n2 5`
  // is five taps on one clip.
  if (double x = 0; arguments.size() == 2 && parse(arguments[0], x)) {
    return hand_.tap(Point{x, numberIn(arguments[1])});
  }
  const int times = arguments.size() == 2 ? wholeNumberIn(arguments[1]) : 1;
  // The path is looked up again for every tap, so it fails if an earlier one has taken the clip
  // away.
  for (int i = 0; i < times; ++i) hand_.tap(arguments[0]);
}

void Pilot::expect(const Arguments& arguments) {
  std::string wanted;
  // Words are joined by single spaces, so wider gaps in the script make no difference. With no
  // words after the name, the value has to be empty.
  for (std::size_t i = 1; i < arguments.size(); ++i) wanted += (i > 1 ? " " : "") + arguments[i];
  const std::string found = probe(cockpit_, arguments[0]);
  if (found != wanted) {
    throw Refusal("wanted " + arguments[0] + " '" + wanted + "', found '" + found + "'");
  }
}

void Pilot::listTargets() {
  for (const auto& [clip, point, extent] : hand_.reach().targets()) {
    // Sizes are rounded as the fingertip check rounds them: 71.6 is listed as 72.
    out_ << clip->path() << ' ' << point.x << ' ' << point.y << ' ' << std::lround(extent.width)
         << ' ' << std::lround(extent.height) << '\n';
  }
}

void Pilot::shoot(const std::string& file, bool outlinesTargets) {
  // The canvas is made for the first shot and kept, so scripts without shots do without one.
  if (!canvas_) canvas_ = std::make_unique<Canvas>(options_.width, options_.height);
  DisplayList list;
  display(director().root(), options_.width, options_.height, list);
  // The outlines are added after the scene, to the same list, so that they lie on top of it.
  if (outlinesTargets) {
    display(Clip(outlinesOf(hand_.reach().targets())), options_.width, options_.height, list);
  }
  canvas_->painter().paint(std::move(list));
  canvas_->savePng(file);
}

}  // namespace lockmere::pilot
