// Opens arbitrary bytes as a picture library and reads every member it lists.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "machine/picture_library.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  PictureLibrary::Library library;
  if (PictureLibrary::OpenBytes(std::vector<std::uint8_t>(data, data + size), library) !=
      PictureLibrary::Result::Ok) {
    return 0;
  }
  Pcx::Picture picture;
  for (const PictureLibrary::Member& member : library.Directory) {
    if (member.Offset + std::uint64_t{member.Length} > library.Bytes.size())
      std::abort();
    // Stored names are raw bytes; looking each one up must find a member, never overrun.
    if (PictureLibrary::Find(library, member.Name) == nullptr && member.Name.find('.') == 8)
      std::abort();
    (void)Pcx::Decode(PictureLibrary::MemberBytes(library, member), picture);
  }
  (void)PictureLibrary::DecodeMember(library, "*.*", picture);
  return 0;
}
