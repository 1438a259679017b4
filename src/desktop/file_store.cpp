/*
 * Keeps the values in a map that is filled once from disk, changed in memory and written out whole
 * by flush(). What load() finds decides how the first flush goes: a record that was not read whole
 * must be set aside before a new one may replace it. If that fails, writing stays off for the life
 * of the store. Errors end as messages on stderr, not as exceptions from a flush's file work.
 */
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
#include <iterator>
#include <system_error>

namespace lockmere {
namespace {

namespace fs = std::filesystem;

// In bytes. A larger file is not read at all and counts as damaged.
constexpr std::uintmax_t largestRecord = 65536;

/// An open file or folder. Every failure is a std::system_error.
class Descriptor {
 public:
  // The mode matters only when the file is created: its owner alone may read and write it. If
  // opening fails, the constructor throws and the destructor never runs, so no bad number is
  // closed.
  Descriptor(const fs::path& path, int flags)
      : number_(check(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR))) {}
  ~Descriptor() { close(number_); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  void writeAll(std::string_view text) const {
    while (!text.empty()) {
      // write() may take only part of the text: if 4 of 10 bytes go out, the next round offers the
      // other 6.
      text.remove_prefix(static_cast<std::size_t>(check(write(number_, text.data(), text.size()))));
    }
  }

  void sync() const { check(fsync(number_)); }

 private:
  // Must wrap the system call directly, since another call in between could change errno.
  template <typename T>
  static T check(T result) {
    if (result < 0) throw std::system_error(errno, std::generic_category());
    return result;
  }

  int number_;
};

// A number must use up the whole text: "12.5" becomes a number, while "12a" stays a string. A
// string that looks like a flag or a number therefore does not come back as a string.
Store::Value valueOf(const std::string& text) {
  if (text == "yes" || text == "no") return text == "yes";
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error == std::errc{} && end == text.data() + text.size()) return number;
  return text;
}

/// Without the white space, carriage return included, around it.
std::string_view trimmed(std::string_view text) {
  // Newline is not listed because load() has already split the text there.
  constexpr std::string_view space = " \t\r\f\v";
  const std::size_t first = text.find_first_not_of(space);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(space) - first + 1);
}

bool isKey(std::string_view text) {
  // The letter is taken as unsigned because isalnum is undefined for negative values other than
  // EOF.
  return !text.empty() &&
         std::ranges::all_of(text, [](unsigned char letter) { return std::isalnum(letter) != 0; });
}

}  // namespace

std::string spelling(const Store::Value& value) {
  if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "yes" : "no";
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  std::array<char, 32> digits{};
  // Without a precision, to_chars writes the shortest digits that read back as the same double; 32
  // characters are enough for any.
  return {digits.data(), std::to_chars(digits.begin(), digits.end(), std::get<double>(value)).ptr};
}

FileStore::FileStore(const fs::path& folder) : file_(folder / "levels") {
  std::error_code error;
  // A record that does not exist yet is no damage. Any other trouble with the status goes on to
  // load(), which reports it.
  if (fs::status(file_, error).type() == fs::file_type::not_found) return;
  isDamaged_ = !load();
  if (isDamaged_) std::cerr << "lockmere: cannot read all of " << file_.string() << '\n';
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
  // Comes before the check of mayWrite_, which setAside() may clear.
  if (isDamaged_) setAside();
  if (!mayWrite_) return;
  std::string text;
  for (const auto& [key, value] : values_) text += key + '=' + spelling(value) + '\n';

  // A second copy of the game writes a draft of its own.
  const fs::path draft = file_.string() + ".new-" + std::to_string(getpid());
  try {
    fs::create_directories(file_.parent_path());
    const Descriptor out(draft, O_WRONLY | O_CREAT | O_TRUNC);
    out.writeAll(text);
    // The text must reach the disk before the rename, or a crash could leave the record's name on
    // a file without its contents.
    out.sync();
    fs::rename(draft, file_);
    // Syncing the folder makes the rename itself last through a crash.
    Descriptor(file_.parent_path(), O_RDONLY | O_DIRECTORY).sync();
  } catch (const std::system_error& failure) {
    std::cerr << "lockmere: cannot save " << file_.string() << ": " << failure.code().message()
              << '\n';
    std::error_code ignored;
    // Clears up a half-written draft. If the rename had already succeeded, there is none under
    // this name and nothing happens.
    fs::remove(draft, ignored);
  }
}

bool FileStore::load() {
  std::error_code error;
  if (fs::file_size(file_, error) > largestRecord || error) return false;
  std::ifstream in(file_, std::ios::binary);
  if (!in) return false;
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

  bool isWhole = true;
  for (std::string_view rest = text; !rest.empty();) {
    // Without a final newline, find() gives npos and the line runs to the end. For "a=1" `end` is
    // 3, and the next step removes min(4, 3) characters, leaving nothing.
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    const std::string_view line = trimmed(rest.substr(0, end));
    rest.remove_prefix(std::min(end + 1, rest.size()));
    if (line.empty()) continue;

    // Only the first equals sign divides, so a value may hold others.
    const std::size_t equals = line.find('=');
    const std::string_view key = trimmed(line.substr(0, std::min(equals, line.size())));
    const std::string_view value =
        equals == std::string_view::npos ? std::string_view() : trimmed(line.substr(equals + 1));
    // A line without an equals sign has an empty value and ends up here too. It marks the record
    // as damaged, but reading goes on.
    if (!isKey(key) || value.empty()) {
      isWhole = false;
      continue;
    }
    // Of lines with the same key, the last one wins.
    values_.insert_or_assign(std::string(key), valueOf(std::string(value)));
  }
  return isWhole;
}

void FileStore::setAside() {
  std::error_code error;
  fs::path aside = file_.string() + ".unreadable";
  // Never reuses a taken name, so earlier kept records stay: .unreadable, then .unreadable-2, and
  // so on.
  for (int n = 2; fs::exists(aside, error); ++n) {
    aside = file_.string() + ".unreadable-" + std::to_string(n);
  }
  // A second name keeps the record as it was, while the record itself stays until it is replaced.
  fs::create_hard_link(file_, aside, error);
  // For file systems without hard links. The copy overwrites `error`, so from here on it tells
  // whether either way worked.
  if (error) fs::copy_file(file_, aside, error);
  std::cerr << "lockmere: " << file_.string() << " was not read whole; "
            << (error ? "progress will not be saved" : "it is kept as " + aside.string()) << '\n';
  // Cleared even on failure, so this is tried and reported once; mayWrite_ then blocks the later
  // flushes.
  isDamaged_ = false;
  mayWrite_ = !error;
}

}  // namespace lockmere
