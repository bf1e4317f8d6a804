// TextLint: the rules a lesson text source must keep before it is compiled: rising block numbers,
// at most 16 lines a block, lines of at most 58 printable ASCII characters with sound colour
// markers, and the lengths of the program's fields where the block is one that it knows.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "present/text_disp.h"
#include "present/text_types.h"
#include "xtx/text_source.h"

namespace TextLint {

// The program's limits: a block fills at most the lines of the screen text, each a TextStringType.
constexpr int MaxLinesInBlock = MaxTextLinesOnScreen;
constexpr std::size_t MaxLineLength = TextStringType::MaxLength;
constexpr char ColorMarkerStart = TextDisp::ColorMarkerStart;
constexpr std::string_view ColorLetters = "ADdBbCGLlMRUWwYyaugcrmHh";

// The length as shown: a colour marker takes no room.
std::size_t VisibleLength(std::string_view line);

// Checks a parsed source; textFileName is the name of the compiled file ("main.xtx"), which says
// whose field limits apply.
std::vector<TextSource::ProblemType> Check(std::string_view textFileName,
                                           const TextSource::SourceType& source);

}  // namespace TextLint
