#include "machine/wav_file.h"

#include <fstream>
#include <string_view>
#include <vector>

namespace WavFile {
namespace {

void Append(std::vector<char>& bytes, std::string_view text) {
  bytes.insert(bytes.end(), text.begin(), text.end());
}

// WAV is little-endian whatever the machine.
void AppendLittleEndian(std::vector<char>& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) {
    bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  }
}

}  // namespace

bool Write(const std::filesystem::path& path, std::span<const std::int16_t> samples,
           std::uint32_t samplesPerSecond) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::vector<char> bytes;
  bytes.reserve(44 + dataBytes);
  Append(bytes, "RIFF");
  AppendLittleEndian(bytes, 36 + dataBytes, 4);
  Append(bytes, "WAVEfmt ");
  AppendLittleEndian(bytes, 16, 4);  // the format chunk's size
  AppendLittleEndian(bytes, 1, 2);   // PCM
  AppendLittleEndian(bytes, 1, 2);   // mono
  AppendLittleEndian(bytes, samplesPerSecond, 4);
  AppendLittleEndian(bytes, samplesPerSecond * 2, 4);  // bytes per second
  AppendLittleEndian(bytes, 2, 2);                     // bytes per frame
  AppendLittleEndian(bytes, 16, 2);                    // bits per sample
  Append(bytes, "data");
  AppendLittleEndian(bytes, dataBytes, 4);
  for (const std::int16_t sample : samples) {
    AppendLittleEndian(bytes, static_cast<std::uint16_t>(sample), 2);
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  file.close();
  return static_cast<bool>(file);
}

}  // namespace WavFile
