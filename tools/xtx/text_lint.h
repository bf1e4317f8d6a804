// TextLint: the rules a lesson text source must keep before it is compiled: rising block numbers,
// at most 16 lines a block, lines of at most 58 printable ASCII characters with sound colour
// markers, and the lengths of the program's fields where the block is one that it knows.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "xtx/text_source.h"

namespace TextLint {

constexpr int MaxLinesInBlock = 16;
constexpr std::size_t MaxLineLength = 58;
constexpr char ColorMarkerStart = '^';
constexpr std::string_view ColorLetters = "ADdBbCGLlMRUWwYyaugcrmHh";

// The length as shown: a colour marker takes no room.
std::size_t VisibleLength(std::string_view line);

// Checks a parsed source; textFileName is the name of the compiled file ("main.xtx"), which says
// whose field limits apply.
std::vector<TextSource::ProblemType> Check(std::string_view textFileName,
                                           const TextSource::SourceType& source);

}  // namespace TextLint
