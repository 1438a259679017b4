/*
 * Encodes a track as a WAV file. The whole file is built in memory as nested chunks, so that each
 * length is known before it is written, and then saved in one go.
 */
#include "sounds/wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace lockmere::sounds {
namespace {

constexpr std::size_t channels = 2;
constexpr std::size_t bytesPerSample = 2;
constexpr std::size_t bytesPerFrame = channels * bytesPerSample;

std::string littleEndian(std::size_t value, std::size_t width) {
  std::string bytes;
  // Lowest byte first: 44100 in four bytes becomes 44 AC 00 00 in hexadecimal.
  for (; width > 0; --width, value >>= 8) bytes += static_cast<char>(value & 0xff);
  return bytes;
}

std::string chunk(const std::string& tag, const std::string& body) {
  // The length leaves out the tag and itself. Chunks must fill an even number of bytes, which
  // holds here: the format takes 16 and each frame 4.
  return tag + littleEndian(body.size(), 4) + body;
}

std::string encodeFormat() {
  constexpr std::size_t pcm = 1;
  return littleEndian(pcm, 2) + littleEndian(channels, 2) + littleEndian(sampleRate, 4) +
         littleEndian(sampleRate * bytesPerFrame, 4) + littleEndian(bytesPerFrame, 2) +
         littleEndian(8 * bytesPerSample, 2);
}

std::string encodeSamples(const Track& track) {
  std::string bytes;
  for (std::size_t frame = 0; frame < track.frames(); ++frame) {
    for (const double sample : {track.left()[frame], track.right()[frame]}) {
      // Clamping keeps an overshoot from wrapping round to the opposite sign. A sample of -1
      // becomes -32767, stored as 0x8001.
      const long level = std::lround(std::clamp(sample, -1.0, 1.0) * INT16_MAX);
      bytes += littleEndian(static_cast<std::uint16_t>(level), bytesPerSample);
    }
  }
  return bytes;
}

}  // namespace

void writeWav(const std::filesystem::path& path, const Track& track) {
  // Binary mode stops platforms that translate line endings from altering sample bytes.
  std::ofstream file(path, std::ios::binary);
  file << chunk("RIFF",
                "WAVE" + chunk("fmt ", encodeFormat()) + chunk("data", encodeSamples(track)));
  // Closing flushes the last bytes, so the check below also catches a failure there, as well as a
  // failed open or write.
  file.close();
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace lockmere::sounds
