/*
 * Hashes bytes with OpenSSL and writes the digest out as text, two digits for each byte.
 */
#include "ombrevale/digest.h"

#include <openssl/sha.h>

#include <array>

namespace lockmere::ombrevale {

std::string sha256(std::string_view bytes) {
  constexpr std::string_view hexDigits = "0123456789abcdef";
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
  std::string text;
  // The high half comes first: byte 63 gives 3 and 15, and so "3f".
  for (const unsigned char byte : digest) text += {hexDigits[byte / 16], hexDigits[byte % 16]};
  return text;
}

}  // namespace lockmere::ombrevale
