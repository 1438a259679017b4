/*
 * Turns the name of a probe into the text that scripts compare and print. A few fixed names are
 * answered straight from the cockpit and its game; other names are split at the last dot into a
 * subject and a property, and lead to a game member, a saved value or a clip found through Reach.
 * Unknown names end in a Refusal.
 */
#include "pilot/probes.h"

#include <cmath>

#include "pilot/reach.h"

namespace lockmere::pilot {
namespace {

std::string yesOrNo(bool value) {
  return value ? "yes" : "no";
}

std::string listed(const std::vector<std::string>& words) {
  std::string line;
  for (const std::string& word : words) line += (line.empty() ? "" : " ") + word;
  return line.empty() ? "-" : line;
}

// Only trailing zeros go, so contents of 3, 0, 5, 0, 0 read "3 0 5" and each item keeps its place.
// With no bar, or nothing but zeros, the answer is "-".
std::string barContents(const ItemBar* bar) {
  std::vector<std::string> items;
  for (const int item : bar ? bar->contents() : std::vector<int>{}) {
    items.push_back(std::to_string(item));
  }
  while (!items.empty() && items.back() == "0") items.pop_back();
  return listed(items);
}

std::string memberOf(const Lockmere& game, const std::string& name) {
  const std::optional<Flags::Value> value = game.member(name);
  if (!value) throw Refusal("wanted game." + name + ", found no such flag or counter");
  const auto* flag = std::get_if<bool>(&*value);
  return flag ? yesOrNo(*flag) : std::to_string(std::get<int>(*value));
}

std::string propertyOf(const Reach& reach, const std::string& path, const std::string& property) {
  // Asked before resolve, which throws for a missing or ambiguous clip; here those cases still get
  // a yes or no.
  if (property == "reachable") return yesOrNo(reach.canReach(path));
  const Clip& clip = reach.resolve(path);
  if (property == "frame") return std::to_string(clip.frame());
  if (property == "x") return plain(clip.pose().x);
  if (property == "y") return plain(clip.pose().y);
  if (property == "alpha") return plain(clip.pose().alpha);
  if (property == "text") return clip.text();
  if (property == "visible") return yesOrNo(clip.isVisible());
  if (property == "glowing") return yesOrNo(clip.glow().has_value());
  throw Refusal("wanted a probe, found " + path + '.' + property);
}

}  // namespace

std::string plain(double number) {
  return spelling(std::round(number * 1000) / 1000 + 0.0);  // Adding zero turns -0 into 0.
}

std::string probe(Cockpit& cockpit, const std::string& name) {
  Lockmere& game = cockpit.game();
  const ItemBar* bar = game.host().bar();
  if (name == "screen") return listed({std::string(game.screen())});
  if (name == "level") return Reach(game.director().root()).resolve("level_txt1").text();
  if (name == "bar") return barContents(bar);
  if (name == "selected") return std::to_string(bar ? bar->selected() : 0);
  if (name == "events") return listed(cockpit.takeEvents());

  const std::size_t dot = name.rfind('.');
  if (dot == std::string::npos) throw Refusal("wanted a probe, found " + name);
  // "box.lid.x" asks for x of "box.lid". Only a subject that is exactly "game" or "saved" is
  // special, so "game.lid.x" still looks for a clip.
  const std::string subject = name.substr(0, dot);
  const std::string property = name.substr(dot + 1);
  if (subject == "game") return memberOf(game, property);
  if (subject == "saved") return spelling(cockpit.saved(property).value_or(std::string("-")));
  return propertyOf(Reach(game.director().root()), subject, property);
}

}  // namespace lockmere::pilot
