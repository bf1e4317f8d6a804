// CompiledText: the lesson text file as the program reads it. Each block is a start-marker line, a
// line with the block number (and the block's name), the enciphered text lines and an end-marker
// line; the markers and number lines stand in the clear, and lines end in CR LF. The blank lines
// and comments of the source travel enciphered between the blocks, where the program's search
// passes over them, so that a compiled file decompiles to the very source it came from.
#pragma once

#include <string>
#include <string_view>

#include "present/disk_text.h"
#include "xtx/text_source.h"

namespace CompiledText {

// The markers are the program's own; its end-of-file character is private to its reader.
constexpr char StartCharacter = DiskText::StartCharacter;
constexpr char EndCharacter = DiskText::EndCharacter;
constexpr char EndOfFileCharacter = static_cast<char>(26);

std::string Encode(const TextSource::SourceType& source);
TextSource::ParseResultType Decode(std::string_view bytes);

}  // namespace CompiledText
