// KeyboardPointer: the mouse played from the keyboard, for whoever cannot use one. Tab moves the
// pointer to the next of the targets that the screen offers (ScriptTargets: strip items, menu and
// question options, in reading order) and Shift+Tab to the one before; the arrow keys do the same,
// down and right to the next, up and left to the one before. On a screen that offers none (a
// demonstration, a flight, a wait for a click) the arrow keys move the pointer a step their way.
// Enter and Space press the left button where the pointer is, until the key is let go.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "machine/script_targets.h"

namespace KeyboardPointer {

enum class Key { Tab, ShiftTab, Up, Down, Left, Right, Enter, Space };

// The names a script uses: Tab, Shift+Tab, Up, Down, Left, Right, Enter, Space.
std::optional<Key> Named(std::string_view name);
constexpr std::string_view KeyNames = "Tab, Shift+Tab, Up, Down, Left, Right, Enter or Space";

// Enter and Space: the keys that press the button.
bool Presses(Key key);
// Tab and Shift+Tab: the keys that only go from target to target.
bool OnlyBetweenTargets(Key key);

// The step of an arrow key on a screen without targets, in screen pixels.
constexpr int StepPixels = 8;

// Where the key puts the pointer, from where it is, among the targets on offer (in any order);
// nothing for the keys that press, and for Tab and Shift+Tab when there are no targets. The
// pointer at a target (within a few pixels of it, as it is where the program parks it) goes on from
// that one; elsewhere it goes to the first target, or for the keys that go back, to the last.
std::optional<ScriptTargets::Point> Destination(Key key, ScriptTargets::Point pointer,
                                                const std::vector<ScriptTargets::Point>& targets);

}  // namespace KeyboardPointer
