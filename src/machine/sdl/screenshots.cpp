/*
 * Picks a folder and a name for a screenshot and writes the screen there as an indexed PNG.
 * Directory finds the folder through the environment function it is given, NewFile turns folder
 * and time into a path, and Save scales the screen with AtMonitorShape before handing it to
 * PngFile. The steps share no state. Directory and NewFile create nothing on disk, so the caller
 * makes the folder before Save.
 */
#include "machine/sdl/screenshots.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include "machine/png_file.h"

namespace Screenshots {
namespace {

using Path = std::filesystem::path;

// A variable that holds an absolute path; anything else counts as unset.
std::optional<Path> AbsoluteVariable(const Environment& environment, const std::string& name) {
  const std::optional<std::string> value = environment(name);
  if (!value || value->empty() || !Path(*value).is_absolute()) {
    return std::nullopt;
  }
  return Path(*value);
}

std::optional<Path> Under(const std::optional<Path>& base, const Path& relative) {
  return base ? std::optional<Path>(*base / relative) : std::nullopt;
}

// The variable, or the path under the home that stands for it when it is not set.
std::optional<Path> BaseDirectory(const Environment& environment, const std::string& name,
                                  const Path& inHome) {
  if (const auto value = AbsoluteVariable(environment, name)) {
    return value;
  }
  return Under(AbsoluteVariable(environment, "HOME"), inHome);
}

// The line XDG_PICTURES_DIR="$HOME/Pictures" of user-dirs.dirs.
std::optional<Path> UserPicturesDirectory(const Environment& environment) {
  const std::optional<Path> home = AbsoluteVariable(environment, "HOME");
  const std::optional<Path> config = BaseDirectory(environment, "XDG_CONFIG_HOME", ".config");
  if (!config) {
    return std::nullopt;
  }
  // A file that cannot be opened fails the first getline, so it ends as a file without the key
  // does: no pictures directory.
  std::ifstream file(*config / "user-dirs.dirs");
  const std::string key = "XDG_PICTURES_DIR=\"";
  for (std::string line; std::getline(file, line);) {
    if (!line.starts_with(key) || !line.ends_with('"')) {
      continue;
    }
    std::string value = line.substr(key.size(), line.size() - key.size() - 1);
    if (value.starts_with("$HOME")) {
      if (!home) {
        // Without a home this line cannot be resolved, but a later one with an absolute path still
        // can.
        continue;
      }
      value = home->string() + value.substr(5);
    }
    // With a home of /home/u, "$HOME/" becomes "/home/u/" and must lose its slash to compare equal
    // to the home below. The size test keeps a lone "/".
    while (value.size() > 1 && value.ends_with('/')) {
      value.pop_back();
    }
    // A pictures directory equal to the home directory means the user has none.
    if (value.starts_with('/') && Path(value) != home) {
      return Path(value);
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ProcessEnvironment(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

std::optional<std::filesystem::path> Directory(const Environment& environment) {
  std::error_code error;
  // The error_code overload makes a missing or unreadable directory count as false instead of
  // throwing; the fallback below is returned without a check that it exists.
  if (const auto pictures = UserPicturesDirectory(environment);
      pictures && std::filesystem::is_directory(*pictures, error)) {
    return pictures;
  }
  return Under(BaseDirectory(environment, "XDG_DATA_HOME", ".local/share"), "ridgelift/screenshots");
}

std::filesystem::path NewFile(const std::filesystem::path& directory, std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::filesystem::path path = directory / ("ridgelift-" + std::string(stamp) + ".png");
  std::error_code error;
  // A second picture within the same second gets "-2", the next "-3". When exists fails it returns
  // false, which ends the loop with the current name.
  for (int copy = 2; std::filesystem::exists(path, error); ++copy) {
    path = directory / ("ridgelift-" + std::string(stamp) + "-" + std::to_string(copy) + ".png");
  }
  return path;
}

Picture AtMonitorShape(const Graph::ScreenView& screen) {
  Picture picture;
  if (screen.Pixels == nullptr || screen.Width <= 0 || screen.Height <= 0)
    return picture;
  picture.Width = 2 * screen.Width;
  // A screen 640 wide gives 1280 by 960, whatever its own height.
  picture.Height = picture.Width * 3 / 4;
  picture.Values.resize(static_cast<std::size_t>(picture.Width) * static_cast<std::size_t>(picture.Height));
  std::vector<std::uint8_t> row(static_cast<std::size_t>(picture.Width));
  int shownRow = -1;
  for (int y = 0; y < picture.Height; ++y) {
    // With 350 screen rows and 960 picture rows, y 0 to 2 give row 0, while row 3 gets only y 9
    // and 10. The row is widened once and copied for its repeats.
    const int from = y * screen.Height / picture.Height;
    if (from != shownRow) {
      const std::uint8_t* pixels = screen.Pixels + static_cast<std::ptrdiff_t>(from) * screen.Width;
      for (int x = 0; x < picture.Width; ++x)
        row[static_cast<std::size_t>(x)] = pixels[x / 2] & 0x0F;
      shownRow = from;
    }
    std::copy(row.begin(), row.end(),
              picture.Values.begin() + static_cast<std::ptrdiff_t>(y) * picture.Width);
  }
  return picture;
}

bool Save(const std::filesystem::path& path, const Graph::ScreenView& screen) {
  const Picture picture = AtMonitorShape(screen);
  // An empty picture means the screen had no pixels or no size; no file is written then.
  return !picture.Values.empty() &&
         PngFile::WriteIndexed(path, picture.Width, picture.Height, picture.Values, screen.Colours);
}

}  // namespace Screenshots
