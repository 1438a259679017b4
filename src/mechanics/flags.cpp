/*
 * Holds flags and counters in one map, where the type stored under a name tells which it is. The
 * reset functions declare names; reads and writes go through get(), which throws for a name that
 * is undeclared or of the other type.
 */
#include "mechanics/flags.h"

#include <algorithm>
#include <vector>

#include "clip/clip.h"

namespace lockmere {
namespace {

/// "d2..5" is d2, d3, d4 and d5; any other name is itself.
std::vector<std::string> membersOf(std::string_view family) {
  const std::size_t dots = family.find("..");
  if (dots == std::string_view::npos) return {std::string(family)};

  // For "d2..5" the first digit is at 1 and the dots at 2. The first std::stoi reads "2..5" and
  // stops at the dot, giving 2; the second reads "5". The prefix itself can therefore hold no
  // digit.
  const std::size_t digits = family.find_first_of("0123456789");
  const int first = std::stoi(std::string(family.substr(digits)));
  const int last = std::stoi(std::string(family.substr(dots + 2)));
  std::vector<std::string> members;
  for (int n = first; n <= last; ++n) members.push_back(numberedName(family.substr(0, digits), n));
  return members;
}

}  // namespace

template <typename T>
T Flags::get(std::string_view name) const {
  const std::optional<Value> value = find(name);
  if (!value || !std::holds_alternative<T>(*value)) {
    throw SceneError("there is no such flag or counter: '" + std::string(name) + "'");
  }
  return std::get<T>(*value);
}

template <typename T>
void Flags::put(std::string_view name, T value) {
  // get() has already thrown if the name is missing, so the find() here cannot fail.
  if (get<T>(name) != value) values_.find(name)->second = value;
}

void Flags::resetFlags(Names names) {
  // The literal's type matters: false stores a bool, while the 0 in resetCounters() stores an int.
  reset(names, false);
}

void Flags::resetCounters(Names names) {
  reset(names, 0);
}

bool Flags::operator[](std::string_view flag) const {
  return get<bool>(flag);
}

bool Flags::all(Names flags) const {
  return std::ranges::all_of(flags, [&](std::string_view family) {
    return std::ranges::all_of(membersOf(family), [&](const auto& flag) { return (*this)[flag]; });
  });
}

void Flags::set(std::string_view flag, bool value) {
  put(flag, value);
}

bool Flags::once(std::string_view flag) {
  // The old value has to be read before set() overwrites it.
  const bool wasClear = !(*this)[flag];
  set(flag);
  return wasClear;
}

int Flags::count(std::string_view counter) const {
  return get<int>(counter);
}

void Flags::setCount(std::string_view counter, int value) {
  put(counter, value);
}

int Flags::raise(std::string_view counter) {
  setCount(counter, count(counter) + 1);
  return count(counter);
}

std::optional<Flags::Value> Flags::find(std::string_view name) const {
  const auto found = values_.find(name);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

void Flags::reset(Names names, Value value) {
  for (const std::string_view family : names) {
    // Assigning through the index adds a new name or replaces an old value, even one of the other
    // type.
    for (const std::string& name : membersOf(family)) values_[name] = value;
  }
}

}  // namespace lockmere
