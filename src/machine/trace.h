// Trace: one line per event on standard error when tracing is on, words separated by single blanks
// (for example "frame BasicControlPart 30", "menu MenuMain", "tone 23"). Scripts and tests read it.
// Safe to call from the timer handler.
#pragma once

#include <initializer_list>
#include <iosfwd>
#include <string_view>

namespace Trace {

bool Enabled();
// Starts tracing into the stream (nullptr stops it).
void SetTarget(std::ostream* stream);

// Writes the words as one line when tracing is on.
void Event(std::initializer_list<std::string_view> words);
void Event(std::string_view word, long number);
void Event(std::string_view first, std::string_view second, long number);

}  // namespace Trace
