#include "machine/keyboard_pointer.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

namespace KeyboardPointer {
namespace {

using ScriptTargets::Point;

struct NamedKey {
  std::string_view Name;
  Key Which;
};
constexpr std::array<NamedKey, 8> Names{{{"Tab", Key::Tab},
                                         {"Shift+Tab", Key::ShiftTab},
                                         {"Up", Key::Up},
                                         {"Down", Key::Down},
                                         {"Left", Key::Left},
                                         {"Right", Key::Right},
                                         {"Enter", Key::Enter},
                                         {"Space", Key::Space}}};

// How far from a target the pointer still counts as on it: a strip parks it a third of the way
// along a box and at the box's top edge, some way from the box's centre.
constexpr int NearAcross = 32;
constexpr int NearDown = 8;

bool Forward(Key key) {
  return key == Key::Tab || key == Key::Down || key == Key::Right;
}

bool ReadingOrder(const Point& a, const Point& b) {
  return std::pair(a.Y, a.X) < std::pair(b.Y, b.X);
}

}  // namespace

std::optional<Key> Named(std::string_view name) {
  for (const NamedKey& named : Names) {
    if (named.Name == name)
      return named.Which;
  }
  return std::nullopt;
}

bool Presses(Key key) {
  return key == Key::Enter || key == Key::Space;
}

bool OnlyBetweenTargets(Key key) {
  return key == Key::Tab || key == Key::ShiftTab;
}

std::optional<Point> Destination(Key key, Point pointer, const std::vector<Point>& targets) {
  if (Presses(key))
    return std::nullopt;
  if (targets.empty()) {
    if (OnlyBetweenTargets(key))
      return std::nullopt;
    const int across = key == Key::Right ? StepPixels : key == Key::Left ? -StepPixels : 0;
    const int down = key == Key::Down ? StepPixels : key == Key::Up ? -StepPixels : 0;
    return Point{pointer.X + across, pointer.Y + down};
  }
  std::vector<Point> ordered = targets;
  std::sort(ordered.begin(), ordered.end(), ReadingOrder);
  const auto distance = [&](const Point& target) {
    const int across = std::abs(target.X - pointer.X);
    const int down = std::abs(target.Y - pointer.Y);
    return across <= NearAcross && down <= NearDown ? across * across + down * down : -1;
  };
  std::optional<std::size_t> at;
  for (std::size_t i = 0; i < ordered.size(); ++i) {
    const int d = distance(ordered[i]);
    if (d >= 0 && (!at || d < distance(ordered[*at])))
      at = i;
  }
  const std::size_t count = ordered.size();
  if (!at)
    return Forward(key) ? ordered.front() : ordered.back();
  return ordered[Forward(key) ? (*at + 1) % count : (*at + count - 1) % count];
}

}  // namespace KeyboardPointer
