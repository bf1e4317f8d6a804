#include "machine/wav_file.h"

#include <algorithm>
#include <fstream>
#include <string_view>
#include <vector>

#include "machine/little_endian.h"

namespace WavFile {
namespace {

constexpr std::size_t HeaderBytes = 44;

void PutText(std::span<std::uint8_t> bytes, std::size_t at, std::string_view text) {
  std::copy(text.begin(), text.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace

bool Write(const std::filesystem::path& path, std::span<const std::int16_t> samples,
           std::uint32_t samplesPerSecond) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::vector<std::uint8_t> bytes(HeaderBytes + dataBytes);
  PutText(bytes, 0, "RIFF");
  LittleEndian::PutLong(bytes, 4, 36 + dataBytes);
  PutText(bytes, 8, "WAVEfmt ");
  LittleEndian::PutLong(bytes, 16, 16);  // the format chunk's size
  LittleEndian::PutWord(bytes, 20, 1);   // PCM
  LittleEndian::PutWord(bytes, 22, 1);   // mono
  LittleEndian::PutLong(bytes, 24, samplesPerSecond);
  LittleEndian::PutLong(bytes, 28, samplesPerSecond * 2);  // bytes per second
  LittleEndian::PutWord(bytes, 32, 2);                     // bytes per frame
  LittleEndian::PutWord(bytes, 34, 16);                    // bits per sample
  PutText(bytes, 36, "data");
  LittleEndian::PutLong(bytes, 40, dataBytes);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    LittleEndian::PutWord(bytes, HeaderBytes + 2 * i, static_cast<std::uint16_t>(samples[i]));
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  file.close();
  return static_cast<bool>(file);
}

}  // namespace WavFile
