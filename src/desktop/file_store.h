#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/ports.h"

namespace lockmere {

/// The store "levels" as a text file of `key=value` lines.
///
/// It is read as a person or another tool may have left it: white space around keys and values,
/// carriage returns and blank lines do not matter, nor does a missing newline at the end. Of a
/// record with lines that cannot be read, every line that can be is kept.
///
/// A flush writes a temporary file, syncs it and renames it, so whatever happens on the way the
/// record is the old one or the new one. A record that could not be read whole is kept under a
/// second name before it is first written over, so nothing in it is lost unread. Trouble is told on
/// stderr; the game goes on with what it has in memory.
class FileStore : public Store {
 public:
  explicit FileStore(const std::filesystem::path& folder);

  std::optional<Value> get(std::string_view key) const override;
  void set(std::string_view key, Value value) override;
  void flush() override;

 private:
  /// Reads every line that it can. Returns whether it could read them all.
  bool load();
  /// Keeps the record as it is under a second name, or else never writes it.
  void setAside();

  std::filesystem::path file_;
  std::map<std::string, Value, std::less<>> values_;
  /// Not all of the record on disk could be read, and it is not yet kept aside.
  bool isDamaged_ = false;
  bool mayWrite_ = true;
};

/// A value as the record spells it.
std::string spelling(const Store::Value& value);

}  // namespace lockmere
