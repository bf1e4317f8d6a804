// DiskText: the one open lesson text file. Finds a numbered block, reads its first line or its lines,
// deciphers them, and ends the program through the fatal report when a file or block is missing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "machine/bounded_string.h"
#include "present/text_types.h"

namespace DiskText {

constexpr char StartCharacter = static_cast<char>(0xF4);
constexpr char EndCharacter = static_cast<char>(0xF5);
constexpr std::string_view TextFileExtension = "xtx";
constexpr std::string_view TooManyLinesMessage = "UNIT DISKTEXT REPORTS ATTEMPT TO READ IN TOO MANY LINES!";

void StartModule();  // no file open, the recorded name empty

void OpenText(std::string_view textFileName);
void CloseText();
void SeekTextBlock(std::uint16_t searchTextBlockNumber);
BoundedString<255> LoadString(std::uint16_t textIndex);
void LoadText(std::uint16_t textIndex);
void ReadTextLinesIntoSpecifiedArrayFromCurrentPlaceToTerminatorSpec(int line,
                                                                     QuestionArrayType& stringsArray);
std::string EncryptOrDecryptLine(std::string_view s, bool uncrypt);
bool LineIsBlockStartMarker(std::string_view textLine);
bool LineIsBlockEndMarker(std::string_view textLine);

// The name the open file was opened under (at most 12 characters); empty when none is open.
const BoundedString<12>& NameOfCurrentlyOpenTextFileForFaultReporting();

}  // namespace DiskText
