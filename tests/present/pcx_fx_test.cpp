#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "machine/clock.h"
#include "machine/graph.h"
#include "machine/host.h"
#include "machine/mouse_driver.h"
#include "machine/timer.h"
#include "picture_fixture.h"
#include "present/global_texts.h"
#include "present/pcx_disp.h"
#include "present/pcx_fx.h"
#include "support/text_lines.h"

namespace {

using PcxDisp::ImageIdentifierType;

constexpr std::array<std::uint8_t, 8> Phases{2, 1, 10, 9, 5, 4, 13, 7};
constexpr Graph::Rgb Cyan{0, 42, 42};       // slot 3: a lit phase
constexpr Graph::Rgb Backdrop{21, 63, 63};  // slot 59: a hidden phase

// What the screen showed at each timer tick: the phases lit, by their place in the order.
struct Sample {
  std::uint64_t Millisecond;
  std::vector<int> Lit;
  int Hidden;
};
std::vector<Sample> Samples;

void SampleThePhases() {
  const auto colours = Graph::VisibleScreen().Colours;
  Sample sample{Clock::MillisecondsSinceStart(), {}, 0};
  for (std::size_t i = 0; i < Phases.size(); ++i) {
    if (colours[Phases[i]] == Cyan)
      sample.Lit.push_back(static_cast<int>(i));
    if (colours[Phases[i]] == Backdrop)
      ++sample.Hidden;
  }
  Samples.push_back(sample);
}

std::vector<double> WingAngles;
void RecordWing(PointType offset, double angle, double ratio) {
  EXPECT_EQ(offset, (PointType{0, 0}));
  EXPECT_EQ(ratio, 1.0);
  WingAngles.push_back(angle);
}

class PcxFxTest : public PictureTest {
 protected:
  void SetUp() override {
    PictureTest::SetUp();
    // Flow markers in every phase value on the backdrop, pixel value 11.
    const auto flow = [](int x, int) {
      return x < 8 ? Phases[static_cast<std::size_t>(x)] : std::uint8_t{11};
    };
    WriteLibrary(
        "images3.hg",
        {{"airDots0.pcx", 16, 4, flow}, {"airDots2.pcx", 16, 4, flow}, {"airDots4.pcx", 16, 4, flow}});
    WriteLibrary("images4.hg", {{"floLins0.pcx", 16, 4, [](int, int) { return std::uint8_t{0}; }}});
    PcxDisp::OpenLibrary(PcxDisp::WhichLibraryType::MainRamDiskLib);
    PcxDisp::OpenLibrary(PcxDisp::WhichLibraryType::MainLib);
    GlobalTexts.PromptForUnitPcxFx[1] = "Press a mouse button";
    GlobalTexts.PromptForUnitPcxFx[2] = "to go on.";
    Samples.clear();
    WingAngles.clear();
  }
  std::vector<std::string> Pictures() const {
    return TextLines::Only(TextLines::Split(TraceText()), {"picture "});
  }
  void TearDown() override {
    Timer::SetUserTimerHandler(nullptr);
    GlobalTexts = {};
    PictureTest::TearDown();
  }
};

TEST_F(PcxFxTest, TheFlowStartsOnlyOnceTheButtonsAreUpAndBothTogetherDoNotStopIt) {
  Timer::SetUserTimerHandler(SampleThePhases);
  const std::string script = "wait 500\nrelease\nwait 300\npress both\nwait 1000\nrelease\nadvance\n";
  const std::uint64_t ended = WithScript(script, [&] {
    MouseDriver::HostSetButtons(MouseDriver::LeftButtonBit);  // held from before the effect starts
    PcxFx::FlowEffect(ImageIdentifierType::AirDots0, "Air flow", nullptr, 0.0, ImageIdentifierType::FloLins0,
                      VisualPage);
    return Clock::MillisecondsSinceStart();
  });
  Timer::SetUserTimerHandler(nullptr);
  EXPECT_GE(ended, 1800u) << "neither the held press nor both buttons ended it";
  EXPECT_EQ(VisualPage, 0) << "flipped twice: the animated picture, then the still";
  EXPECT_EQ(Pictures(), (std::vector<std::string>{"picture airDots0", "picture floLins0"}));

  // While the first press is held every phase stays hidden; then one phase at a time is lit, in
  // order, through the time both buttons are held, until the single press.
  ASSERT_GT(Samples.size(), 30u);
  int lastLit = -1;
  int litSamples = 0;
  for (const Sample& sample : Samples) {
    if (sample.Millisecond < 500) {
      EXPECT_TRUE(sample.Lit.empty()) << sample.Millisecond;
      continue;
    }
    if (sample.Lit.empty())
      continue;
    ASSERT_EQ(sample.Lit.size(), 1u) << sample.Millisecond;
    EXPECT_EQ(sample.Hidden, 7) << sample.Millisecond;
    if (lastLit >= 0) {
      EXPECT_LE((sample.Lit[0] - lastLit + 8) % 8, 2) << sample.Millisecond;
    }
    lastLit = sample.Lit[0];
    ++litSamples;
  }
  EXPECT_GT(litSamples, 25);
  const auto litDuringBoth = std::count_if(Samples.begin(), Samples.end(), [](const Sample& sample) {
    return sample.Millisecond > 1000 && sample.Millisecond < 1700 && !sample.Lit.empty();
  });
  EXPECT_GT(litDuringBoth, 8);

  // Afterwards every phase value shows its standard colour again.
  const auto colours = Graph::VisibleScreen().Colours;
  const std::vector<std::pair<std::uint8_t, Graph::Rgb>> standard{
      {1, {0, 0, 42}},   {2, {0, 42, 0}},   {4, {42, 0, 0}},    {5, {42, 0, 42}},
      {7, {42, 42, 42}}, {9, {21, 21, 63}}, {10, {21, 63, 21}}, {13, {63, 21, 63}}};
  for (const auto& [value, rgb] : standard)
    EXPECT_EQ(colours[value], rgb) << int{value};
}

TEST_F(PcxFxTest, ATransitionSkipsAMissingPictureAndKeepsTheLastWingAngleForTheStill) {
  PcxFx::WingSideViewProcedure wing = RecordWing;
  WithScript("advance\nadvance\n", [&] {
    PcxFx::FlowTransitionEffect(ImageIdentifierType::AirDots0, ImageIdentifierType::NoImage,
                                ImageIdentifierType::AirDots4, ImageIdentifierType::NoImage,
                                "Angle of attack", wing, 0.1, 0.2, 0.3, 0.4, ImageIdentifierType::FloLins0,
                                VisualPage);
    return 0;
  });
  EXPECT_EQ(WingAngles, (std::vector<double>{0.1, 0.3, 0.3}));
  EXPECT_EQ(Pictures(),
            (std::vector<std::string>{"picture airDots0", "picture airDots4", "picture floLins0"}));
  EXPECT_EQ(VisualPage, 1) << "three flips";
  // The prompt stood on each animated picture; the screen text is used up.
  EXPECT_TRUE(ScreenText.StringsArray[1].empty());
}

// A tap, as a touchpad gives: the press is there for one read of the mouse and gone by the next.
class TappingHost final : public Host::Backend {
 public:
  explicit TappingHost(std::uint64_t tapAt) : TapAt(tapAt) {}
  std::uint64_t MillisecondsNow() override { return Now; }
  void Delay(std::uint32_t milliseconds) override { Now += milliseconds; }
  void BeforeMouseRead() override {
    ++Now;
    if (Held) {
      MouseDriver::HostSetButtons(0);
      Held = false;
    } else if (!Tapped && Now >= TapAt) {
      MouseDriver::HostSetButtons(MouseDriver::LeftButtonBit);
      Held = Tapped = true;
    } else if (Now >= TapAt + 5000) {
      MouseDriver::HostSetButtons(MouseDriver::LeftButtonBit);  // so that a fault cannot hang the test
    }
  }
  bool DisplayAvailable() override { return true; }
  void SpeakerChanged(std::uint16_t) override {}

 private:
  std::uint64_t Now = 0, TapAt;
  bool Held = false, Tapped = false;
};

TEST_F(PcxFxTest, ATapEndsTheFlow) {
  constexpr std::uint64_t TapAt = 700;
  TappingHost host(TapAt);
  const Host::Installation installation(host);
  PcxFx::FlowEffect(ImageIdentifierType::AirDots0, "Air flow", nullptr, 0.0, ImageIdentifierType::FloLins0,
                    VisualPage);
  EXPECT_LT(host.MillisecondsNow(), TapAt + 100) << "the tap ended the animation";
}

}  // namespace
