/*
 * Turns the command line into a Reading: what to do, the settings chosen, or one line saying why
 * it was refused. A single pass over the arguments looks each long option up in a table, finds its
 * value if it takes one, and stores the result; the remaining arguments are collected for the DOS
 * command line. Helpers at any depth give up by throwing a Refusal, which Read turns into a Refuse
 * reading. Checks that depend on the whole line, and the search for the data directory, wait until
 * the pass is over.
 */
#include "shell/command_line.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>

namespace CommandLine {
namespace {

// Thrown by the helpers below and caught in Read, so it does not leave this unit; Problem is the
// finished line for the user.
struct Refusal {
  std::string Problem;
};

// The overload with an error code answers false instead of throwing when the path is missing or
// cannot be examined.
bool IsDirectory(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

// The whole value must be the number: from_chars stops at the x of "5x", so end falls short and
// the value is refused. A number too large for int comes back as an error, and leading blanks or a
// plus sign are not accepted. Both limits are allowed values.
int WholeNumber(std::string_view option, const std::string& value, int low, int high) {
  int number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (value.empty() || error != std::errc{} || end != value.data() + value.size() || number < low ||
      number > high) {
    throw Refusal{std::string(option) + " needs a whole number from " + std::to_string(low) + " to " +
                  std::to_string(high) + ", not \"" + value + "\""};
  }
  return number;
}

// An empty value is refused here too, since an empty path is no directory.
std::filesystem::path ExistingDirectory(std::string_view option, const std::string& value) {
  if (!IsDirectory(value)) {
    throw Refusal{std::string(option) + ": no such directory: " + value};
  }
  return value;
}

// Reads a value such as "e=/tmp/r" as letter E and directory /tmp/r. Three characters are the
// least that hold a letter, the equals sign and some directory. The drives already accepted are
// passed in so that a repeated letter can be refused.
Program::DriveMapping Drive(const std::string& value, const std::vector<Program::DriveMapping>& mapped) {
  if (value.size() < 3 || value[1] != '=' || std::isalpha(static_cast<unsigned char>(value[0])) == 0) {
    throw Refusal{"--drive needs a letter and a directory, as in E=/tmp/ramdrive, not \"" + value + "\""};
  }
  // Folded to upper case before the comparisons, so that "c=" counts as drive C and "e=" after
  // "E=" counts as a repeat.
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(value[0])));
  if (letter == 'C') {
    throw Refusal{"--drive: drive C is the data directory"};
  }
  const auto same = [&](const Program::DriveMapping& drive) { return drive.Letter == letter; };
  if (std::any_of(mapped.begin(), mapped.end(), same)) {
    throw Refusal{std::string("--drive: drive ") + letter + " is given twice"};
  }
  return Program::DriveMapping{letter, ExistingDirectory("--drive", value.substr(2))};
}

// Tries the places in order and takes the first that is a directory: data beside the executable,
// then the build tree's, then the installed one.
std::filesystem::path FoundDataDirectory(const DataPlaces& places) {
  // Compares the paths as text, without following links: /b/bin seen from /b is "bin", so inside,
  // while /usr/bin is "../usr/bin", so outside. An empty result means that no relative path
  // exists, for example between an absolute and a relative path.
  const auto inside = [](const std::filesystem::path& path, const std::filesystem::path& tree) {
    const std::filesystem::path relative =
        path.lexically_normal().lexically_relative(tree.lexically_normal());
    return !relative.empty() && *relative.begin() != "..";
  };
  const std::filesystem::path buildTree = places.BuildDataDirectory.parent_path();
  std::vector<std::filesystem::path> candidates = {places.ExecutableDirectory / "data"};
  if (!buildTree.empty() && inside(places.ExecutableDirectory, buildTree)) {
    candidates.push_back(places.BuildDataDirectory);
  }
  if (!places.InstalledDataFromExecutable.empty()) {
    // From /usr/bin, ../share/ridgelift becomes /usr/share/ridgelift; normalising removes the ".."
    // from the path that is kept.
    candidates.push_back(
        (places.ExecutableDirectory / places.InstalledDataFromExecutable).lexically_normal());
  }
  for (const std::filesystem::path& candidate : candidates) {
    if (!candidate.empty() && IsDirectory(candidate)) {
      return candidate;
    }
  }
  throw Refusal{"cannot find the data directory; name it with --data DIR"};
}

enum class Kind { Flag, Value };

struct OptionInfo {
  std::string_view Name;
  Kind Takes;
};

// Each name here needs its branch in Choose as well: without one the option would be accepted and
// do nothing. The kind decides whether the reader looks for a value, so a wrong kind would swallow
// the next argument or refuse a value given with "=".
constexpr OptionInfo Options[] = {
    {"--headless", Kind::Flag},   {"--script", Kind::Value},
    {"--shots", Kind::Value},     {"--trace", Kind::Flag},
    {"--wav", Kind::Value},       {"--no-mouse", Kind::Flag},
    {"--no-ega-vga", Kind::Flag}, {"--data", Kind::Value},
    {"--drive", Kind::Value},     {"--fullscreen", Kind::Flag},
    {"--scale", Kind::Value},     {"--mute", Kind::Flag},
    {"--volume", Kind::Value},    {"--capture-pointer", Kind::Flag},
    {"--help", Kind::Flag},       {"--version", Kind::Flag},
};

// Stores one option that the table already knows; value is empty for flags. Given twice, an option
// with a value keeps the last one, except --drive, which adds a drive each time.
void Choose(Choices& chosen, Request& request, std::string_view name, const std::string& value) {
  if (name == "--headless") {
    chosen.Headless = true;
  } else if (name == "--script") {
    if (!std::filesystem::is_regular_file(value)) {
      throw Refusal{"--script: no such file: " + value};
    }
    chosen.ScriptPath = value;
  } else if (name == "--shots") {
    chosen.ShotsDirectory = value;
  } else if (name == "--trace") {
    chosen.Trace = true;
  } else if (name == "--wav") {
    const std::filesystem::path path(value);
    // A bare "a.wav" has no parent path, so the current directory is checked in its place; "/tmp/"
    // has no file name and is refused.
    if (path.filename().empty() || !IsDirectory(path.parent_path().empty() ? "." : path.parent_path())) {
      throw Refusal{"--wav: cannot write a file there: " + value};
    }
    chosen.WavPath = path;
  } else if (name == "--no-mouse") {
    chosen.MousePresent = false;
  } else if (name == "--no-ega-vga") {
    chosen.DisplayPresent = false;
  } else if (name == "--data") {
    chosen.Program.DataDirectory = ExistingDirectory(name, value);
  } else if (name == "--drive") {
    chosen.Program.Drives.push_back(Drive(value, chosen.Program.Drives));
  } else if (name == "--fullscreen") {
    chosen.Fullscreen = true;
  } else if (name == "--scale") {
    chosen.Scale = WholeNumber(name, value, 1, 16);
  } else if (name == "--mute") {
    chosen.Mute = true;
  } else if (name == "--volume") {
    chosen.Volume = WholeNumber(name, value, 0, 100);
  } else if (name == "--capture-pointer") {
    chosen.CapturePointer = true;
  } else if (name == "--help") {
    request = Request::Help;
  } else if (name == "--version" && request != Request::Help) {
    // Help wins over version in either order: it is set unconditionally, while version gives way
    // to a help request already seen.
    request = Request::Version;
  }
}

// Throws Refusal at the first argument that is wrong, even when help was asked for earlier on the
// line.
Reading ReadOrRefuse(std::span<const std::string> arguments, const DataPlaces& places) {
  Reading reading;
  bool optionsEnded = false;
  std::string_view headlessOnly;  // the first option that means nothing in a window
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (!optionsEnded && argument == "-h") {
      reading.What = Request::Help;  // the one short option, as users type it
      continue;
    }
    // After "--" everything lands here, even "--mute" or a second "--". Before it, words with a
    // single dash other than -h do so too.
    if (optionsEnded || !argument.starts_with("--")) {
      reading.Chosen.Program.DosParameters.push_back(argument);
      continue;
    }
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }
    const std::size_t equals = argument.find('=');
    // Cut at the first equals sign, so "--drive=E=/tmp" gives the name --drive and the value
    // "E=/tmp". Without one, find returns npos and the whole argument is the name.
    const std::string_view name = std::string_view(argument).substr(0, equals);
    const auto known = std::find_if(std::begin(Options), std::end(Options),
                                    [&](const OptionInfo& option) { return option.Name == name; });
    if (known == std::end(Options)) {
      throw Refusal{"unknown option " + std::string(name)};
    }
    std::string value;
    if (known->Takes == Kind::Flag) {
      if (equals != std::string::npos) {
        throw Refusal{std::string(name) + " takes no value"};
      }
    } else if (equals != std::string::npos) {
      value = argument.substr(equals + 1);
    } else if (i + 1 < arguments.size()) {
      // The next argument is taken whatever it looks like, even with leading dashes; advancing i
      // keeps the loop from reading it again as an option.
      value = arguments[++i];
    } else {
      throw Refusal{std::string(name) + " needs a value"};
    }
    Choose(reading.Chosen, reading.What, name, value);
    if (headlessOnly.empty() && (name == "--script" || name == "--shots" || name == "--wav")) {
      headlessOnly = known->Name;
    }
  }
  // Help and version return before the checks below, so they work where no data directory can be
  // found.
  if (reading.What != Request::Run) {
    return reading;
  }
  Choices& chosen = reading.Chosen;
  // Checked after the loop so that --headless may stand after the options that need it.
  if (!chosen.Headless && !headlessOnly.empty()) {
    throw Refusal{std::string(headlessOnly) + " needs --headless"};
  }
  if (chosen.Program.DataDirectory.empty()) {
    chosen.Program.DataDirectory = FoundDataDirectory(places);
  }
  return reading;
}

}  // namespace

// A refusal starts from a fresh Reading, so none of the choices made before the bad argument are
// passed on.
Reading Read(std::span<const std::string> arguments, const DataPlaces& places) {
  try {
    return ReadOrRefuse(arguments, places);
  } catch (const Refusal& refusal) {
    Reading reading;
    reading.What = Request::Refuse;
    reading.Problem = refusal.Problem;
    return reading;
  }
}

// The volume range and the defaults are written out here by hand; a change in Choices or in the
// calls of WholeNumber must be repeated in this text.
std::string HelpText() {
  return "Usage: ridgelift [OPTION]... [DOS PARAMETER]...\n"
         "Ridgelift, an interactive tutorial on the theory of hang gliding.\n"
         "\n"
         "  --data DIR        the lessons and pictures (default: the built or installed data)\n"
         "  --drive L=DIR     DIR as drive L; with the DOS parameters RAMDISK L: the picture\n"
         "                    libraries are copied there first, as onto a RAM drive\n"
         "  --fullscreen      start in full screen (Alt+Enter or F11 switch)\n"
         "  --scale N         start with a window of N times 640x480\n"
         "  --mute            no sound\n"
         "  --volume N        sound volume from 0 to 100 (default 50)\n"
         "  --capture-pointer hold the pointer in the window while it has the focus;\n"
         "                    Ctrl+F10 or the middle button lets go of it\n"
         "  --no-mouse        play a machine without a mouse driver\n"
         "  --no-ega-vga      play a machine without an EGA or VGA adapter\n"
         "  --trace           write one line per event on standard error\n"
         "  --headless        run without a window, in virtual time, playing a script:\n"
         "  --script FILE       the user's actions, one a line: move X Y, press left|right|both,\n"
         "                      release, click X Y [left|right], wait MS, strip ITEM,\n"
         "                      option N, advance, key NAME, shot NAME, quit\n"
         "  --shots DIR         where shot NAME writes NAME.png (default: here)\n"
         "  --wav FILE          record the speaker's sound as a WAV file\n"
         "  -h, --help        show this help and exit\n"
         "  --version         show the version and exit\n"
         "\n"
         "In the window:\n"
         "  Ctrl+Q, Alt+F4    quit at once (or close the window)\n"
         "  Alt+Enter, F11    full screen on and off\n"
         "  F12               a screenshot into your pictures folder\n"
         "  Tab, Shift+Tab    the pointer to the next or the previous button or choice\n"
         "  arrow keys        the same; where there is nothing to choose, the pointer a step\n"
         "  Enter, Space      press the mouse button where the pointer is\n";
}

}  // namespace CommandLine
