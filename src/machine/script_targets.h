// ScriptTargets: the places that a headless script can click by meaning rather than by coordinates.
// The control strip publishes its items while it waits ("strip", "Next"), a menu or question its
// options ("option", "3"); each clears its own when the wait ends. The headless runner reads them
// for its strip, option and advance commands, and both hosts for the keyboard's pointer.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ScriptTargets {

struct Point {
  int X = 0, Y = 0;
};

void Publish(std::string_view group, std::string_view name, Point where);
void ClearGroup(std::string_view group);
void ClearAll();
std::optional<Point> Find(std::string_view group, std::string_view name);
// Every target on offer, of every group.
std::vector<Point> All();

}  // namespace ScriptTargets
