#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/ports.h"

namespace lockmere {

/// The store "levels" as a text file of `key=value` lines.
///
/// A flush writes a temporary file, syncs it and renames it, so whatever happens on the way the
/// record is the old one or the new one. A record that cannot be read is moved aside, never
/// overwritten. Trouble is told on stderr; the game goes on with what it has in memory.
class FileStore : public Store {
 public:
  explicit FileStore(const std::filesystem::path& folder);

  std::optional<Value> get(std::string_view key) const override;
  void set(std::string_view key, Value value) override;
  void flush() override;

 private:
  bool load();
  bool setAside() const;

  std::filesystem::path file_;
  std::map<std::string, Value, std::less<>> values_;
  bool mayWrite_ = true;
};

/// A value as the record spells it.
std::string spelling(const Store::Value& value);

}  // namespace lockmere
