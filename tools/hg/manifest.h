// Manifest: the list of the tutorial's pictures and the palette profiles they are painted for.
//
// The manifest has one picture a line, "#" starting a comment:
//   profiles FILE                                   (once, first: the profile table, beside it)
//   MEMBER LIBRARY WIDTH HEIGHT PROFILE drawn|stand-in
// MEMBER is the library member name without ".PCX", LIBRARY one of the six library files. A picture
// is "drawn" when MEMBER.svg exists beside the manifest, a "stand-in" while it does not.
//
// The profile table gives, for each profile, the colour that each pixel value 0-15 shows under it:
//   profile NAME
//      0: R G B    1: R G B   ...   15: R G B
// with each channel 0-63 and sixteen entries in order. An entry ending in "!" is reserved: only a
// colour of the picture that matches it exactly becomes that pixel value.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Manifest {

struct Colour {
  std::uint8_t Red = 0, Green = 0, Blue = 0;  // 0-63 each
  bool Reserved = false;
};

struct Profile {
  std::string Name;
  std::array<Colour, 16> Colours{};
};

struct Picture {
  std::string Member;
  std::string Library;
  int Width = 0;
  int Height = 0;
  std::string Profile;
  bool Drawn = false;
};

struct Contents {
  std::vector<Profile> Profiles;
  std::vector<Picture> Pictures;
  const Profile* FindProfile(const std::string& name) const;
};

// The six library files, in the order the program numbers them.
extern const std::array<const char*, 6> LibraryFiles;

// Reads the manifest and its profile table and checks them: known libraries and profiles, sizes
// within 640 x 480, no member twice. On failure, the error names the file and line.
bool Read(const std::filesystem::path& manifest, Contents& contents, std::string& error);

}  // namespace Manifest
