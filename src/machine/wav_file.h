// WavFile: 16-bit mono PCM samples as a WAV file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace WavFile {

// False when the file cannot be written.
bool Write(const std::filesystem::path& path, std::span<const std::int16_t> samples,
           std::uint32_t samplesPerSecond);

}  // namespace WavFile
