#pragma once

#include <filesystem>

#include "platform/ports.h"

namespace lockmere {

/// Fetches https: and file: addresses with libcurl. A server must prove its name.
class CurlNetwork : public Network {
 public:
  /// Trusts the system's certificates, or else only those in the given file.
  explicit CurlNetwork(std::filesystem::path trusted = {}) : trusted_(std::move(trusted)) {}

  std::unique_ptr<Download> fetch(const std::string& url, std::size_t mostBytes) override;

 private:
  std::filesystem::path trusted_;
};

}  // namespace lockmere
