// hg: the picture pipeline. Builds the six picture libraries from the manifest and the SVG
// sources (rendered, quantised to each picture's palette profile, encoded as 16-colour PCX, packed),
// with a marked stand-in for every picture not yet drawn; lists a library; extracts a member as PNG.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "machine/pcx.h"
#include "machine/picture_library.h"
#include "machine/png_file.h"
#include "manifest.h"
#include "placeholder.h"
#include "quantiser.h"
#include "svg_render.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* Usage =
    "usage: hg build MANIFEST SVGDIR OUTDIR\n"
    "       hg list LIBRARY\n"
    "       hg extract LIBRARY MEMBER OUT.png [--standard]\n";

// The standard colours of the 16 pixel values, for extracting through them.
constexpr std::uint8_t StandardColours[16][3] = {{0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},
                                                 {42, 0, 0},   {42, 0, 42},  {42, 30, 0},  {42, 42, 42},
                                                 {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},
                                                 {63, 21, 21}, {63, 21, 63}, {63, 63, 0},  {63, 63, 63}};

int Fail(const std::string& message) {
  std::cerr << "hg: " << message << "\n";
  return 1;
}

bool WriteFileAtomically(const fs::path& file, const std::vector<std::uint8_t>& bytes, std::string& error) {
  const fs::path temporary = file.string() + ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      error = temporary.string() + ": cannot be written";
      return false;
    }
  }
  std::error_code fault;
  fs::rename(temporary, file, fault);
  if (fault) {
    error = file.string() + ": " + fault.message();
    return false;
  }
  return true;
}

bool DrawnPixels(const Manifest::Picture& picture, const Manifest::Profile& profile, const fs::path& svg,
                 const fs::path& outDir, std::vector<std::uint8_t>& pixels, std::string& error) {
  const fs::path png = outDir / (".hg-render-" + picture.Member + ".png");
  const bool rendered = SvgRender::Render(svg, png, picture.Width, picture.Height, error);
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
  const bool read = rendered && PngFile::ReadRgba(png, width, height, rgba, error);
  std::error_code ignored;
  fs::remove(png, ignored);
  if (!read)
    return false;
  if (width != picture.Width || height != picture.Height) {
    error = svg.string() + ": rendered at " + std::to_string(width) + "x" + std::to_string(height) +
            ", not " + std::to_string(picture.Width) + "x" + std::to_string(picture.Height);
    return false;
  }
  pixels = Quantiser::Quantise(rgba, width, height, profile);
  return true;
}

int Build(const fs::path& manifestFile, const fs::path& svgDir, const fs::path& outDir) {
  Manifest::Contents contents;
  std::string error;
  if (!Manifest::Read(manifestFile, contents, error))
    return Fail(error);
  std::error_code fault;
  fs::create_directories(outDir, fault);

  std::map<std::string, std::vector<PictureLibrary::NewMember>> libraries;
  int standIns = 0;
  for (const Manifest::Picture& picture : contents.Pictures) {
    const fs::path svg = svgDir / (picture.Member + ".svg");
    if (fs::exists(svg) != picture.Drawn) {
      return Fail(manifestFile.string() + ": " + picture.Member + " is marked " +
                  (picture.Drawn ? "drawn but has no SVG" : "stand-in but has an SVG"));
    }
    const Manifest::Profile& profile = *contents.FindProfile(picture.Profile);
    std::vector<std::uint8_t> pixels;
    if (picture.Drawn) {
      if (!DrawnPixels(picture, profile, svg, outDir, pixels, error))
        return Fail(error);
    } else {
      pixels = Placeholder::Make(picture.Member, picture.Width, picture.Height);
      ++standIns;
    }
    libraries[picture.Library].push_back(
        {picture.Member + ".PCX",
         Pcx::Encode(picture.Width, picture.Height, pixels, Quantiser::Palette8(profile))});
  }
  for (const char* library : Manifest::LibraryFiles) {
    if (!WriteFileAtomically(outDir / library, PictureLibrary::Write(libraries[library]), error))
      return Fail(error);
  }
  std::cout << "hg: " << contents.Pictures.size() << " pictures in " << Manifest::LibraryFiles.size()
            << " libraries, " << standIns << " stand-ins remain\n";
  return 0;
}

bool OpenLibrary(const fs::path& file, PictureLibrary::Library& library, std::string& error) {
  const PictureLibrary::Result result = PictureLibrary::Open(file, library);
  if (result == PictureLibrary::Result::Ok)
    return true;
  error = file.string() + ": " + std::string(PictureLibrary::Describe(result));
  return false;
}

int List(const fs::path& file) {
  PictureLibrary::Library library;
  std::string error;
  if (!OpenLibrary(file, library, error))
    return Fail(error);
  std::cout << file.string() << ": " << library.Directory.size() << " members\n";
  for (const PictureLibrary::Member& member : library.Directory) {
    Pcx::Header header;
    const Pcx::Result result = Pcx::ReadHeader(PictureLibrary::MemberBytes(library, member), header);
    std::cout << "  " << member.Name << "  at " << member.Offset << ", " << member.Length << " bytes, ";
    if (result == Pcx::Result::Ok) {
      std::cout << header.Width() << "x" << header.Height() << "\n";
    } else {
      std::cout << Pcx::Describe(result) << "\n";
    }
  }
  return 0;
}

int Extract(const fs::path& file, std::string member, const fs::path& png, bool standardColours) {
  PictureLibrary::Library library;
  std::string error;
  if (!OpenLibrary(file, library, error))
    return Fail(error);
  if (member.find('.') == std::string::npos)
    member += ".PCX";
  Pcx::Picture picture;
  const std::int16_t code = PictureLibrary::DecodeMember(library, member, picture);
  if (code != 0)
    return Fail(member + ": " + std::string(PictureLibrary::DescribeCode(code)));
  std::vector<std::uint8_t> rgb;
  rgb.reserve(picture.Pixels.size() * 3);
  for (std::uint8_t value : picture.Pixels) {
    if (standardColours) {
      for (std::uint8_t channel : StandardColours[value])
        rgb.push_back(PngFile::EightBitChannel(channel));
    } else {
      const Pcx::Rgb8& c = picture.Palette[value];
      rgb.insert(rgb.end(), {c.Red, c.Green, c.Blue});
    }
  }
  if (!PngFile::WriteRgb(png, picture.Width, picture.Height, rgb, error))
    return Fail(error);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 1 && args[0] == "--help") {
    std::cout << Usage;
    return 0;
  }
  if (args.size() == 4 && args[0] == "build")
    return Build(args[1], args[2], args[3]);
  if (args.size() == 2 && args[0] == "list")
    return List(args[1]);
  if ((args.size() == 4 || (args.size() == 5 && args[4] == "--standard")) && args[0] == "extract") {
    return Extract(args[1], args[2], args[3], args.size() == 5);
  }
  std::cerr << Usage;
  return 2;
}
