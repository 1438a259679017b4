#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace lockmere {

/// Yes/no flags and counters, by name: what has happened in the level so far.
/// A name must have been declared, so that a slip of the pen is a SceneError and not a new flag.
class Flags {
 public:
  using Value = std::variant<bool, int>;
  /// Single names, and families such as "n1..44".
  using Names = std::initializer_list<std::string_view>;

  /// Sets flags to no, declaring those that are new.
  void resetFlags(Names names);
  /// Sets counters to 0, declaring those that are new.
  void resetCounters(Names names);

  bool operator[](std::string_view flag) const;
  bool all(Names flags) const;
  void set(std::string_view flag, bool value = true);
  /// Sets a flag, and tells whether it was clear until now.
  bool once(std::string_view flag);

  int count(std::string_view counter) const;
  void setCount(std::string_view counter, int value);
  /// Adds one, and returns the new count.
  int raise(std::string_view counter);

  std::optional<Value> find(std::string_view name) const;

 private:
  void reset(Names names, Value value);
  template <typename T>
  T get(std::string_view name) const;
  template <typename T>
  void put(std::string_view name, T value);

  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace lockmere
