#include "machine/trace.h"

#include <atomic>
#include <mutex>
#include <ostream>
#include <string>

namespace Trace {
namespace {

std::atomic<std::ostream*> Target = nullptr;
// The timer handler traces too; one line must never break into another.
std::mutex Writing;

void WriteLine(const std::string& line) {
  const std::lock_guard lock(Writing);
  if (std::ostream* stream = Target.load()) {
    *stream << line << '\n' << std::flush;
  }
}

}  // namespace

bool Enabled() {
  return Target.load() != nullptr;
}

void SetTarget(std::ostream* stream) {
  const std::lock_guard lock(Writing);
  Target.store(stream);
}

void Event(std::initializer_list<std::string_view> words) {
  if (!Enabled()) {
    return;
  }
  std::string line;
  for (const std::string_view word : words) {
    if (!line.empty()) {
      line += ' ';
    }
    line += word;
  }
  WriteLine(line);
}

void Event(std::string_view word, long number) {
  if (Enabled()) {
    Event({word, std::to_string(number)});
  }
}

void Event(std::string_view first, std::string_view second, long number) {
  if (Enabled()) {
    Event({first, second, std::to_string(number)});
  }
}

}  // namespace Trace
