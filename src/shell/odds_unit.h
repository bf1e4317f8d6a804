// OddsUnit: the two minor main sections, the reading list and About (text pages with the lesson
// strip, the main menu at both ends), and the farewell screen that ends a run.
#pragma once

#include <cstdint>

#include "present/strip.h"
#include "shell/common.h"

namespace OddsUnit {

struct ReadingTextIndexType {
  std::uint16_t PubnsIntro = 1300;
  std::uint16_t Pubns1 = 1310;
  std::uint16_t Pubns2 = 1320;
  std::uint16_t Pubns3 = 1330;
  std::uint16_t Pubns4 = 1340;
  std::uint16_t Addresses = 1350;
};
constexpr ReadingTextIndexType ReadingTextIndex;

struct AboutTextIndexType {
  std::uint16_t ObjectivesTitle = 1200;
  std::uint16_t Objectives1 = 1210;
  std::uint16_t Objectives2 = 1220;
  std::uint16_t Objectives3 = 1230;
  std::uint16_t EC1 = 1250;
  std::uint16_t EC2 = 1260;
  std::uint16_t LanguageUsed = 1280;
  std::uint16_t QRVAddress = 1290;
};
constexpr AboutTextIndexType AboutTextIndex;

constexpr std::uint16_t FarewellBlock = 1450;

// Both return the last request: None once a main section was chosen (mainSectionReturned).
MeaningType ReadingSection(std::uint8_t& visualPage, Common::MainSectionType& mainSectionReturned);
MeaningType AboutSection(std::uint8_t& visualPage, Common::MainSectionType& mainSectionReturned);

// The farewell, with "main.xtx" open and the farewell's picture library open: the screen dissolves,
// the 640x480 mode starts, and a picture with a few words stays until a fresh click.
void HiResBye(std::uint8_t visualPage);

}  // namespace OddsUnit
