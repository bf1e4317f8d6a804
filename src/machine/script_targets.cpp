#include "machine/script_targets.h"

#include <algorithm>

namespace ScriptTargets {
namespace {

struct Target {
  std::string Group;
  std::string Name;
  Point Where;
};

std::vector<Target> Published;

}  // namespace

void Publish(std::string_view group, std::string_view name, Point where) {
  const auto same = [&](const Target& target) { return target.Group == group && target.Name == name; };
  if (const auto found = std::find_if(Published.begin(), Published.end(), same); found != Published.end()) {
    found->Where = where;
    return;
  }
  Published.push_back(Target{std::string(group), std::string(name), where});
}

void ClearGroup(std::string_view group) {
  std::erase_if(Published, [&](const Target& target) { return target.Group == group; });
}

void ClearAll() {
  Published.clear();
}

std::optional<Point> Find(std::string_view group, std::string_view name) {
  for (const Target& target : Published) {
    if (target.Group == group && target.Name == name) {
      return target.Where;
    }
  }
  return std::nullopt;
}

std::vector<Point> All() {
  std::vector<Point> points;
  for (const Target& target : Published)
    points.push_back(target.Where);
  return points;
}

}  // namespace ScriptTargets
