#include "machine/wav_file.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "machine/little_endian.h"

namespace WavFile {
namespace {

using Header = std::array<std::uint8_t, HeaderBytes>;

void PutText(std::span<std::uint8_t> bytes, std::size_t at, std::string_view text) {
  std::copy(text.begin(), text.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

Header HeaderFor(std::uint32_t samplesPerSecond, std::uint64_t samples) {
  const auto dataBytes = static_cast<std::uint32_t>(samples * 2);
  Header bytes{};
  PutText(bytes, 0, "RIFF");
  LittleEndian::PutLong(bytes, 4, static_cast<std::uint32_t>(HeaderBytes - 8) + dataBytes);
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
  return bytes;
}

bool Put(std::ofstream& file, std::span<const std::uint8_t> bytes) {
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file);
}

}  // namespace

Writer::~Writer() {
  if (File.is_open()) {
    Finish();
  }
}

bool Writer::Open(const std::filesystem::path& path, std::uint32_t samplesPerSecond,
                  std::uint64_t sampleLimit) {
  File.open(path, std::ios::binary | std::ios::trunc);
  Samples = 0;
  Limit = std::min(sampleLimit, MaximumSamples);
  SamplesPerSecond = samplesPerSecond;
  // The sizes are not known yet: the header says none until Finish.
  return File.is_open() && Put(File, HeaderFor(samplesPerSecond, 0));
}

bool Writer::Append(std::span<const std::int16_t> samples) {
  const auto taken = static_cast<std::size_t>(std::min<std::uint64_t>(samples.size(), Limit - Samples));
  std::vector<std::uint8_t> bytes(taken * 2);
  for (std::size_t i = 0; i < taken; ++i) {
    LittleEndian::PutWord(bytes, 2 * i, static_cast<std::uint16_t>(samples[i]));
  }
  Samples += taken;
  return Put(File, bytes);
}

bool Writer::Finish() {
  File.seekp(0);
  const bool written = Put(File, HeaderFor(SamplesPerSecond, Samples));
  File.close();
  return written && !File.fail();
}

}  // namespace WavFile
