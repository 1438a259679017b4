#include "desktop/file_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <fstream>
#include <iostream>
#include <system_error>

namespace lockmere {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t largestRecord = 65536;

/// An open file or folder. Every failure is a std::system_error.
class Descriptor {
 public:
  Descriptor(const fs::path& path, int flags)
      : number_(check(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR))) {}
  ~Descriptor() { close(number_); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  void writeAll(std::string_view text) const {
    while (!text.empty()) {
      text.remove_prefix(static_cast<std::size_t>(check(write(number_, text.data(), text.size()))));
    }
  }

  void sync() const { check(fsync(number_)); }

 private:
  template <typename T>
  static T check(T result) {
    if (result < 0) throw std::system_error(errno, std::generic_category());
    return result;
  }

  int number_;
};

Store::Value valueOf(const std::string& text) {
  if (text == "yes" || text == "no") return text == "yes";
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error == std::errc{} && end == text.data() + text.size()) return number;
  return text;
}

bool isKey(std::string_view text) {
  return !text.empty() &&
         std::ranges::all_of(text, [](unsigned char letter) { return std::isalnum(letter) != 0; });
}

}  // namespace

std::string spelling(const Store::Value& value) {
  if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "yes" : "no";
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  std::array<char, 32> digits{};
  return {digits.data(), std::to_chars(digits.begin(), digits.end(), std::get<double>(value)).ptr};
}

FileStore::FileStore(const fs::path& folder) : file_(folder / "levels") {
  std::error_code error;
  if (fs::status(file_, error).type() == fs::file_type::not_found || load()) return;
  values_.clear();
  mayWrite_ = setAside();
}

std::optional<Store::Value> FileStore::get(std::string_view key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

void FileStore::set(std::string_view key, Value value) {
  values_.insert_or_assign(std::string(key), std::move(value));
}

void FileStore::flush() {
  if (!mayWrite_) return;
  std::string text;
  for (const auto& [key, value] : values_) text += key + '=' + spelling(value) + '\n';

  // A second copy of the game writes a draft of its own.
  const fs::path draft = file_.string() + ".new-" + std::to_string(getpid());
  try {
    fs::create_directories(file_.parent_path());
    const Descriptor out(draft, O_WRONLY | O_CREAT | O_TRUNC);
    out.writeAll(text);
    out.sync();
    fs::rename(draft, file_);
    Descriptor(file_.parent_path(), O_RDONLY | O_DIRECTORY).sync();
  } catch (const std::system_error& failure) {
    std::cerr << "lockmere: cannot save " << file_.string() << ": " << failure.code().message()
              << '\n';
    std::error_code ignored;
    fs::remove(draft, ignored);
  }
}

bool FileStore::load() {
  std::error_code error;
  if (fs::file_size(file_, error) > largestRecord || error) return false;
  std::ifstream in(file_);
  for (std::string line; std::getline(in, line);) {
    const std::size_t equals = line.find('=');
    const bool isCutOff = in.eof();
    if (isCutOff || equals == std::string::npos || !isKey(line.substr(0, equals))) return false;
    values_[line.substr(0, equals)] = valueOf(line.substr(equals + 1));
  }
  return in.eof();
}

bool FileStore::setAside() const {
  std::error_code error;
  fs::path aside = file_.string() + ".unreadable";
  for (int n = 2; fs::exists(aside, error); ++n) {
    aside = file_.string() + ".unreadable-" + std::to_string(n);
  }
  fs::rename(file_, aside, error);
  std::cerr << "lockmere: cannot read " << file_.string() << "; "
            << (error ? "progress will not be saved" : "it is kept as " + aside.string()) << '\n';
  return !error;
}

}  // namespace lockmere
