#include "present/disk_text.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <system_error>

#include "machine/console.h"
#include "machine/dos.h"
#include "machine/program_exit.h"
#include "machine/trace.h"
#include "platform/init_graf.h"
#include "platform/misc.h"
#include "present/text_cipher.h"

namespace DiskText {

namespace {

constexpr std::size_t MaxStringLength = 255;
constexpr int LastLineKept = MaxTextLinesOnScreen;
constexpr int LastLineRead = MaxTextLinesOnScreen + 1;  // a 17th line is read and dropped
constexpr char EndOfFileCharacter = 26;
constexpr std::uint16_t ReadChunkBytes = 4096;

// The open file is read whole when it is opened; Position moves forward through Contents as lines
// are read, and back to the start only for the second pass of a block search.
Dos::File TextFile;
bool FileIsOpen = false;
std::string Contents;
std::size_t Position = 0;
BoundedString<12> RecordedName;

void CloseQuietly() {
  if (FileIsOpen)
    TextFile.Close();
  FileIsOpen = false;
  Contents.clear();
  Position = 0;
  RecordedName.Clear();
}

[[noreturn]] void CloseAndAbort(const std::string& message) {
  CloseQuietly();
  InitGraf::Abort(message);
}

// The faults that end the program at once, without the report screen: one line on the console.
[[noreturn]] void RunTimeError(const std::string& fault) {
  CloseQuietly();
  Console::WriteLine("DiskText: " + fault);
  throw ProgramExit(ExitCodes::Fault);
}

bool AtEndOfFile() {
  return Position >= Contents.size();
}

bool IsLineEnd(char c) {
  return c == '\r' || c == '\n';
}

// Reads to the end of the line and past its CR LF (or lone CR or LF), keeping the first
// `keep` characters.
std::string ReadLine(std::size_t keep) {
  const std::size_t start = Position;
  while (!AtEndOfFile() && !IsLineEnd(Contents[Position]))
    ++Position;
  std::string line = Contents.substr(start, std::min(Position - start, keep));
  if (!AtEndOfFile() && Contents[Position] == '\r')
    ++Position;
  if (!AtEndOfFile() && Contents[Position] == '\n')
    ++Position;
  return line;
}

void SkipLine() {
  ReadLine(0);
}

std::string Printable(std::string_view text) {
  constexpr std::size_t Shown = 20;
  std::string shown;
  for (char c : text.substr(0, Shown))
    shown += (c >= ' ' && c <= '~') ? c : '?';
  if (text.size() > Shown)
    shown += "...";
  return shown;
}

// The next number in the file, across blanks and line ends; anything but a decimal number from 0
// to 65535 there is a fault.
std::uint16_t ReadBlockNumber() {
  while (!AtEndOfFile() &&
         (Contents[Position] == ' ' || Contents[Position] == '\t' || IsLineEnd(Contents[Position]))) {
    ++Position;
  }
  const std::size_t start = Position;
  while (!AtEndOfFile() && Contents[Position] != ' ' && Contents[Position] != '\t' &&
         !IsLineEnd(Contents[Position])) {
    ++Position;
  }
  const std::string_view token = std::string_view(Contents).substr(start, Position - start);
  const std::string where = RecordedName.Str();
  if (token.empty())
    RunTimeError(where + " ends where a block number should stand.");
  // An unsigned parse takes no sign, and anything left over or too large for 16 bits is refused.
  std::uint16_t value = 0;
  const char* const end = token.data() + token.size();
  const auto [ptr, ec] = std::from_chars(token.data(), end, value);
  if (ec != std::errc() || ptr != end) {
    RunTimeError(where + " has the block number \"" + Printable(token) +
                 "\", which is not a whole number from 0 to 65535.");
  }
  return value;
}

// Scans forward for the block's start marker; gives up at the end of the file or at the first
// block with a greater number, since the numbers rise through the file.
bool SearchFromCurrentPlaceToEof(std::uint16_t searchTextBlockNumber) {
  bool found = false;
  bool quitBecauseCurrentPlaceIsPastIt = false;
  while (!AtEndOfFile() && !found && !quitBecauseCurrentPlaceIsPastIt) {
    if (Contents[Position] == StartCharacter) {
      ++Position;
      const std::uint16_t currentTextBlockNumber = ReadBlockNumber();
      SkipLine();
      found = currentTextBlockNumber == searchTextBlockNumber;
      quitBecauseCurrentPlaceIsPastIt = currentTextBlockNumber > searchTextBlockNumber;
    } else {
      SkipLine();
    }
  }
  return found;
}

void RequireOpenFile(std::string_view operation) {
  if (!FileIsOpen)
    RunTimeError(std::string(operation) + " with no text file open.");
}

}  // namespace

void StartModule() {
  CloseQuietly();
}

void OpenText(std::string_view textFileName) {
  const std::string name(textFileName);
  if (!Misc::FileExists(name))
    InitGraf::Abort("File " + name + " is missing.");
  CloseQuietly();
  RecordedName = name;
  if (TextFile.OpenRead(name) != Dos::NoError)
    CloseAndAbort("DiskText.OpenText RESET (" + name + ") failed.");
  FileIsOpen = true;
  std::uint8_t chunk[ReadChunkBytes];
  for (;;) {
    std::size_t bytesRead = 0;
    const std::uint16_t error = TextFile.Read(chunk, bytesRead);
    if (error != Dos::NoError) {
      RunTimeError("reading " + name + " failed (DOS error " + std::to_string(error) + ").");
    }
    if (bytesRead == 0)
      break;
    Contents.append(reinterpret_cast<const char*>(chunk), bytesRead);
  }
  // A DOS text file ends at its first end-of-file character.
  Contents.erase(std::min(Contents.find(EndOfFileCharacter), Contents.size()));
}

void CloseText() {
  if (!FileIsOpen)
    return;
  const std::string name = RecordedName.Str();
  const std::uint16_t error = TextFile.Close();
  CloseQuietly();
  if (error != Dos::NoError)
    InitGraf::Abort("DiskText.CloseText CLOSE " + name + " failed.");
}

void SeekTextBlock(std::uint16_t searchTextBlockNumber) {
  RequireOpenFile("DiskText.SeekTextBlock " + std::to_string(searchTextBlockNumber));
  if (!SearchFromCurrentPlaceToEof(searchTextBlockNumber)) {
    Position = 0;
    if (!SearchFromCurrentPlaceToEof(searchTextBlockNumber)) {
      CloseAndAbort(RecordedName + " DiskText.SeekTextBlock " + std::to_string(searchTextBlockNumber) +
                    " not found.");
    }
  }
  Trace::Event("text", RecordedName.View(), searchTextBlockNumber);
}

BoundedString<255> LoadString(std::uint16_t textIndex) {
  SeekTextBlock(textIndex);
  const std::string line = ReadLine(MaxStringLength);
  // A block without lines has no first line: its marker is not a text.
  if (LineIsBlockEndMarker(line) || LineIsBlockStartMarker(line))
    return {};
  return EncryptOrDecryptLine(line, true);
}

void LoadText(std::uint16_t textIndex) {
  SeekTextBlock(textIndex);
  ReadTextLinesIntoSpecifiedArrayFromCurrentPlaceToTerminatorSpec(0, ScreenText.StringsArray);
}

void ReadTextLinesIntoSpecifiedArrayFromCurrentPlaceToTerminatorSpec(int line,
                                                                     QuestionArrayType& stringsArray) {
  RequireOpenFile("DiskText reads lines");
  int index = std::min(line, LastLineRead);
  bool blockTooBig = false;
  bool terminator = false;
  do {
    ++index;
    const std::string textLine = ReadLine(TextStringType::MaxLength);
    if (LineIsBlockStartMarker(textLine)) {
      SkipLine();  // the following block's number
    } else if (index > LastLineRead) {
      blockTooBig = true;
      stringsArray[LastLineKept] = TooManyLinesMessage;
    } else {
      terminator = LineIsBlockEndMarker(textLine);
      if (!terminator && index >= 1 && index <= LastLineKept) {
        stringsArray[index] = EncryptOrDecryptLine(textLine, true);
      }
    }
  } while (!terminator && !blockTooBig && !AtEndOfFile());
}

std::string EncryptOrDecryptLine(std::string_view s, bool uncrypt) {
  return TextCipher::EncryptOrDecryptLine(s, uncrypt);
}

bool LineIsBlockStartMarker(std::string_view textLine) {
  return !textLine.empty() && textLine.front() == StartCharacter;
}

bool LineIsBlockEndMarker(std::string_view textLine) {
  return !textLine.empty() && textLine.front() == EndCharacter;
}

const BoundedString<12>& NameOfCurrentlyOpenTextFileForFaultReporting() {
  return RecordedName;
}

}  // namespace DiskText
