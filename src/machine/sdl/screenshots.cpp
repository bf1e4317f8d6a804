#include "machine/sdl/screenshots.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace Screenshots {
namespace {

std::filesystem::path Home(const Environment& environment) {
  return environment("HOME").value_or(".");
}

std::filesystem::path FromVariable(const Environment& environment, const std::string& name,
                                   const std::filesystem::path& otherwise) {
  const std::optional<std::string> value = environment(name);
  return value && !value->empty() ? std::filesystem::path(*value) : otherwise;
}

// The line XDG_PICTURES_DIR="$HOME/Pictures" of user-dirs.dirs.
std::optional<std::filesystem::path> UserPicturesDirectory(const Environment& environment) {
  const std::filesystem::path config =
      FromVariable(environment, "XDG_CONFIG_HOME", Home(environment) / ".config");
  std::ifstream file(config / "user-dirs.dirs");
  const std::string key = "XDG_PICTURES_DIR=\"";
  for (std::string line; std::getline(file, line);) {
    if (!line.starts_with(key) || !line.ends_with('"')) {
      continue;
    }
    std::string value = line.substr(key.size(), line.size() - key.size() - 1);
    if (value.starts_with("$HOME")) {
      value = Home(environment).string() + value.substr(5);
    }
    while (value.size() > 1 && value.ends_with('/')) {
      value.pop_back();
    }
    // A pictures directory equal to the home directory means the user has none.
    if (value.starts_with('/') && std::filesystem::path(value) != Home(environment)) {
      return std::filesystem::path(value);
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ProcessEnvironment(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

std::filesystem::path Directory(const Environment& environment) {
  std::error_code error;
  if (const auto pictures = UserPicturesDirectory(environment);
      pictures && std::filesystem::is_directory(*pictures, error)) {
    return *pictures;
  }
  const std::filesystem::path data =
      FromVariable(environment, "XDG_DATA_HOME", Home(environment) / ".local/share");
  return data / "ridgelift" / "screenshots";
}

std::filesystem::path NewFile(const std::filesystem::path& directory, std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::filesystem::path path = directory / ("ridgelift-" + std::string(stamp) + ".png");
  std::error_code error;
  for (int copy = 2; std::filesystem::exists(path, error); ++copy) {
    path = directory / ("ridgelift-" + std::string(stamp) + "-" + std::to_string(copy) + ".png");
  }
  return path;
}

}  // namespace Screenshots
