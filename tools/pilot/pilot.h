#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "painter/canvas.h"
#include "pilot/hand.h"

namespace lockmere::pilot {

struct Options {
  Preparation game;
  int width = 1280;
  int height = 720;
  bool mindsFingertips = false;
};

/// One line of a script, without its comment.
struct Line {
  std::string place;  ///< "file:line"
  std::vector<std::string> words;
};

/// The lines that say something.
std::vector<Line> readScript(std::istream& text, const std::string& name);

/// Carries out the commands of one script on one new game. README.md lists them.
class Pilot {
 public:
  Pilot(SceneLibrary& scenes, const Options& options, std::ostream& out);

  /// Throws a Refusal if the line fails, and a SceneError if the game does.
  void obey(const Line& line);
  /// Obeys each line in turn. The first failure is thrown with its place in front.
  void run(const std::vector<Line>& script);

  Cockpit& cockpit() { return cockpit_; }
  Hand& hand() { return hand_; }

 private:
  using Arguments = std::vector<std::string>;
  struct Command;
  static const std::vector<Command>& commands();

  Director& director() { return cockpit_.game().director(); }
  void tap(const Arguments& arguments);
  void expect(const Arguments& arguments);
  void listTargets();
  void shoot(const std::string& file, bool outlinesTargets);

  Options options_;
  std::ostream& out_;
  Cockpit cockpit_;
  Hand hand_;
  std::unique_ptr<Canvas> canvas_;
};

/// Throws a Refusal unless the whole word is a number.
double numberIn(const std::string& word);
int wholeNumberIn(const std::string& word);

}  // namespace lockmere::pilot
