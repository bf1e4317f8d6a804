#include "manifest.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <set>
#include <sstream>

namespace Manifest {

const std::array<const char*, 6> LibraryFiles = {"images1.hg", "images2.hg", "images3.hg",
                                                 "images4.hg", "lift.hg",    "images5.hg"};

namespace {

// The words of each line, comments removed, with the line's number.
struct Line {
  int Number = 0;
  std::vector<std::string> Words;
};

bool ReadLines(const std::filesystem::path& file, std::vector<Line>& lines, std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = file.string() + ": cannot be read";
    return false;
  }
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    text = text.substr(0, text.find('#'));
    std::istringstream words(text);
    Line line{number, {}};
    for (std::string word; words >> word;)
      line.Words.push_back(word);
    if (!line.Words.empty())
      lines.push_back(std::move(line));
  }
  return true;
}

bool Number(const std::string& word, int lowest, int highest, int& value) {
  const auto [end, fault] = std::from_chars(word.data(), word.data() + word.size(), value);
  return fault == std::errc() && end == word.data() + word.size() && value >= lowest && value <= highest;
}

std::string At(const std::filesystem::path& file, const Line& line) {
  return file.string() + ":" + std::to_string(line.Number) + ": ";
}

bool ReadProfiles(const std::filesystem::path& file, std::vector<Profile>& profiles, std::string& error) {
  std::vector<Line> lines;
  if (!ReadLines(file, lines, error))
    return false;
  std::size_t entries = 16;
  for (const Line& line : lines) {
    if (line.Words[0] == "profile") {
      if (entries != 16) {
        error = At(file, line) + "profile " + profiles.back().Name + " has fewer than 16 colours";
        return false;
      }
      if (line.Words.size() != 2) {
        error = At(file, line) + "expected: profile NAME";
        return false;
      }
      profiles.push_back({line.Words[1], {}});
      entries = 0;
      continue;
    }
    if (profiles.empty() || line.Words.size() % 4 != 0) {
      error = At(file, line) + "expected colours of a profile: VALUE: R G B";
      return false;
    }
    for (std::size_t w = 0; w < line.Words.size(); w += 4) {
      std::string blue = line.Words[w + 3];
      const bool reserved = !blue.empty() && blue.back() == '!';
      if (reserved)
        blue.pop_back();
      int red = 0, green = 0, blueValue = 0;
      if (entries == 16 || line.Words[w] != std::to_string(entries) + ":" ||
          !Number(line.Words[w + 1], 0, 63, red) || !Number(line.Words[w + 2], 0, 63, green) ||
          !Number(blue, 0, 63, blueValue)) {
        error = At(file, line) + "expected colour " + std::to_string(entries) + ": R G B, each 0-63";
        return false;
      }
      profiles.back().Colours[entries++] = {static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
                                            static_cast<std::uint8_t>(blueValue), reserved};
    }
  }
  if (entries != 16) {
    error = file.string() + ": the last profile has fewer than 16 colours";
    return false;
  }
  for (const Profile& profile : profiles) {
    if (std::all_of(profile.Colours.begin(), profile.Colours.end(),
                    [](const Colour& c) { return c.Reserved; })) {
      error = file.string() + ": profile " + profile.Name + " reserves all its colours";
      return false;
    }
  }
  return true;
}

}  // namespace

const Profile* Contents::FindProfile(const std::string& name) const {
  const auto found =
      std::find_if(Profiles.begin(), Profiles.end(), [&](const Profile& p) { return p.Name == name; });
  return found == Profiles.end() ? nullptr : &*found;
}

bool Read(const std::filesystem::path& manifest, Contents& contents, std::string& error) {
  std::vector<Line> lines;
  if (!ReadLines(manifest, lines, error))
    return false;
  if (lines.empty() || lines[0].Words[0] != "profiles" || lines[0].Words.size() != 2) {
    error = manifest.string() + ": the first line must be: profiles FILE";
    return false;
  }
  if (!ReadProfiles(manifest.parent_path() / lines[0].Words[1], contents.Profiles, error))
    return false;

  std::set<std::string> members;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const Line& line = lines[i];
    Picture picture;
    const auto& words = line.Words;
    if (words.size() != 6 || !Number(words[2], 1, 640, picture.Width) ||
        !Number(words[3], 1, 480, picture.Height) || (words[5] != "drawn" && words[5] != "stand-in")) {
      error = At(manifest, line) + "expected: MEMBER LIBRARY WIDTH HEIGHT PROFILE drawn|stand-in";
      return false;
    }
    picture.Member = words[0];
    picture.Library = words[1];
    picture.Profile = words[4];
    picture.Drawn = words[5] == "drawn";
    // Lookups ignore case, so two names that differ only in case would be one member.
    std::string key = picture.Member;
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (picture.Member.size() > 8 || !members.insert(key).second) {
      error =
          At(manifest, line) + "member " + picture.Member + " is longer than 8 characters or listed twice";
      return false;
    }
    if (std::find(LibraryFiles.begin(), LibraryFiles.end(), picture.Library) == LibraryFiles.end()) {
      error = At(manifest, line) + "unknown library " + picture.Library;
      return false;
    }
    if (contents.FindProfile(picture.Profile) == nullptr) {
      error = At(manifest, line) + "unknown profile " + picture.Profile;
      return false;
    }
    contents.Pictures.push_back(std::move(picture));
  }
  return true;
}

}  // namespace Manifest
