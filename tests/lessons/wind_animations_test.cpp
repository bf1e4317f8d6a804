// The wind animations against what the user sees and hears: where the moving pictures and the hill
// stand in every picture shown and how long each stays, the fall-backs when the picture kit has no
// room to hold a picture, the buzz while the scenery moves and the silence after it, and the timer's
// routine and the held pictures given back however an animation ends. Pictures come from the built
// libraries.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "glider/working_screen.h"
#include "lessons/wind_animations.h"
#include "machine/dos.h"
#include "machine/graph.h"
#include "machine/host.h"
#include "machine/machine.h"
#include "machine/program_exit.h"
#include "machine/speaker.h"
#include "machine/timer.h"
#include "platform/gr_window.h"
#include "platform/init_graf.h"
#include "platform/sounder.h"
#include "present/pcx_disp.h"
#include "ticking_clock.h"

namespace {

using Image = PcxDisp::ImageIdentifierType;
using Page = std::vector<std::uint8_t>;

// Virtual time with the PC's timer ticks. At every delay it keeps the page on show and the delay's
// length; every change of the speaker with its time. It can end the run at a given delay, as a
// closed window does.
class WindHost final : public Host::Backend {
 public:
  struct Shown {
    std::uint64_t AtMs = 0;
    std::uint32_t Ms = 0;
    Page Pixels;
  };
  struct Tone {
    std::uint64_t AtMs = 0;
    std::uint16_t Hertz = 0;
  };

  WindHost() : Installed(*this) {}

  std::uint64_t MillisecondsNow() override { return Clock.NowMs(); }
  void Delay(std::uint32_t milliseconds) override {
    const std::span<const std::uint8_t> shown = Graph::PagePixels(Graph::GetVisualPage());
    Pictures.push_back({Clock.NowMs(), milliseconds, Page(shown.begin(), shown.end())});
    if (EndAtDelay && Pictures.size() == *EndAtDelay)
      throw ProgramExit(1);
    Clock.Advance(milliseconds);
  }
  void BeforeMouseRead() override { Clock.Advance(1); }
  bool DisplayAvailable() override { return true; }
  void SpeakerChanged(std::uint16_t hertz) override { Tones.push_back({Clock.NowMs(), hertz}); }

  std::vector<Shown> Pictures;
  std::vector<Tone> Tones;
  std::optional<std::size_t> EndAtDelay;

 private:
  TickingClock Clock;
  Host::Installation Installed;
};

// Stands for whatever routine the timer had before an animation.
void RoutineBefore() {}

using AnimationType = void (*)(std::uint8_t& visualPage);
struct NamedAnimation {
  const char* Name;
  AnimationType Animation;
};
constexpr NamedAnimation Launch{"launch", WindAnimations::AnimateLaunch};
constexpr NamedAnimation IntoWind{"into wind", WindAnimations::AnimateSideViewIntoWind};
constexpr NamedAnimation Downwind{"downwind", WindAnimations::AnimateSideViewDownwind};
constexpr NamedAnimation ThroughTheWires{"through the wires", WindAnimations::AnimateTreesAndWires};

constexpr int Width = 640;

std::uint8_t At(std::span<const std::uint8_t> page, int x, int y) {
  return page[static_cast<std::size_t>(y * Width + x)];
}

// Whether the picture, clipped at the screen's edges, lies on the page with its top-left at (x, y).
bool Lies(const Page& page, const Pcx::Picture& picture, int x, int y) {
  for (int row = 0; row < picture.Height && y + row < 350; ++row) {
    for (int column = 0; column < picture.Width && x + column < Width; ++column) {
      if (At(page, x + column, y + row) !=
          picture.Pixels[static_cast<std::size_t>(row * picture.Width + column)])
        return false;
    }
  }
  return true;
}

// The top-left part of a picture.
Pcx::Picture Crop(const Pcx::Picture& picture, int width, int height) {
  Pcx::Picture part;
  part.Width = width;
  part.Height = height;
  for (int row = 0; row < height; ++row) {
    const auto start = picture.Pixels.begin() + row * picture.Width;
    part.Pixels.insert(part.Pixels.end(), start, start + width);
  }
  return part;
}

class WindAnimationsTest : public testing::Test {
 protected:
  void SetUp() override {
    Host = std::make_unique<WindHost>();
    StartTheFlightModules();
    PcxDisp::StartModule();
    WindAnimations::InitializeHillAtLoadTime();
    Dos::SetCurrentDirectory(RIDGELIFT_TEST_DATA_DIR);
    PcxDisp::OpenLibrary(PcxDisp::WhichLibraryType::MainRamDiskLib);
    PcxDisp::OpenLibrary(PcxDisp::WhichLibraryType::MainLib);
    Timer::SetUserTimerHandler(RoutineBefore);
  }
  void TearDown() override {
    PcxDisp::StartModule();
    Dos::UnmapAllDrives();
    Host.reset();
    Machine::PowerOn();
  }

  static Pcx::Picture Picture(Image id) {
    PcxDisp::ImageBufferType buffer;
    EXPECT_TRUE(PcxDisp::LoadImageToRam(id, buffer));
    return buffer.Picture;
  }

  // The animation from page 0 on show; the page on show at its end.
  std::uint8_t Run(AnimationType animation) {
    std::uint8_t visualPage = 0;
    animation(visualPage);
    return visualPage;
  }

  // For every picture shown, the first place in [from, to] where the picture lies, along x at row y
  // or along y at column x; -1 where it lies nowhere.
  std::vector<int> PlacesAlongX(const Pcx::Picture& picture, int y, int from, int to) const {
    return Places([&](const Page& page, int at) { return Lies(page, picture, at, y); }, from, to);
  }
  std::vector<int> PlacesAlongY(const Pcx::Picture& picture, int x, int from, int to) const {
    return Places([&](const Page& page, int at) { return Lies(page, picture, x, at); }, from, to);
  }
  std::vector<int> Places(const std::function<bool(const Page&, int)>& lies, int from, int to) const {
    std::vector<int> places;
    for (const WindHost::Shown& shown : Host->Pictures) {
      int place = -1;
      for (int at = from; at <= to && place < 0; ++at) {
        if (lies(shown.Pixels, at))
          place = at;
      }
      places.push_back(place);
    }
    return places;
  }
  std::vector<std::uint32_t> Waits() const {
    std::vector<std::uint32_t> waits;
    for (const WindHost::Shown& shown : Host->Pictures)
      waits.push_back(shown.Ms);
    return waits;
  }

  std::unique_ptr<WindHost> Host;
};

// The places of the moving part in the pictures shown: the first two pictures one step apart, then
// each place twice, once on each page.
std::vector<int> Track(int first, int second, int from, int step, int passes) {
  std::vector<int> places{first, second};
  for (int pass = 0; pass < passes; ++pass)
    places.insert(places.end(), 2, from + pass * step);
  return places;
}

TEST_F(WindAnimationsTest, TheSideViewsMoveTheTreesFiftyPassesOfTwoIntoWindAndTenOfEightDownwind) {
  struct Row {
    NamedAnimation View;
    std::vector<int> TreesX;
  };
  const Pcx::Picture trees = Picture(Image::AnimTre2);
  for (const Row& row :
       {Row{IntoWind, Track(428, 429, 430, 2, 50)}, Row{Downwind, Track(529, 527, 525, -8, 10)}}) {
    SCOPED_TRACE(row.View.Name);
    Host->Pictures.clear();
    Run(row.View.Animation);
    EXPECT_EQ(PlacesAlongX(trees, 264, 420, 540), row.TreesX);
    EXPECT_EQ(Waits(), std::vector<std::uint32_t>(row.TreesX.size(), 10));
  }
}

// The pictures beneath the trees are drawn once on each page: the glider's two telltales alternate.
TEST_F(WindAnimationsTest, TheSideViewsTelltalesAlternateAtEveryPicture) {
  const Pcx::Picture first = Picture(Image::ITtHair1), second = Picture(Image::ITtHair2);
  Run(WindAnimations::AnimateSideViewIntoWind);
  ASSERT_EQ(Host->Pictures.size(), 102u);
  for (std::size_t shown = 0; shown < Host->Pictures.size(); ++shown) {
    const Page& page = Host->Pictures[shown].Pixels;
    EXPECT_TRUE(Lies(page, shown % 2 == 0 ? first : second, 168, 128)) << "picture " << shown;
  }
}

// Without room for the trees the hill's outline moves in their place, its top showing along the
// foot of the screen, and each picture stays 30 ms. Its offset is followed by its left flank on
// row 346.
TEST_F(WindAnimationsTest, WithoutRoomForTheTreesTheSideViewsMoveTheHillOutline) {
  struct Row {
    NamedAnimation View;
    std::vector<int> FlankX;
  };
  PcxDisp::SetMemoryForPictures(0);
  for (const Row& row : {Row{IntoWind, Track(0, 1, 2, 2, 50)}, Row{Downwind, Track(0, -2, -4, -8, 10)}}) {
    SCOPED_TRACE(row.View.Name);
    Host->Pictures.clear();
    Run(row.View.Animation);
    std::vector<int> flankX;
    std::optional<int> firstFlank;
    for (const WindHost::Shown& shown : Host->Pictures) {
      int flank = 0;
      while (flank < Width && At(shown.Pixels, flank, 346) != 8)
        ++flank;
      ASSERT_LT(flank, Width) << "the outline in view";
      if (!firstFlank)
        firstFlank = flank;
      flankX.push_back(flank - *firstFlank);
    }
    EXPECT_EQ(flankX, row.FlankX);
    EXPECT_EQ(Waits(), std::vector<std::uint32_t>(row.FlankX.size(), 30));
    EXPECT_EQ(At(Host->Pictures.back().Pixels, 300, 346), 2) << "the ground left of the outline";
  }
}

// Per pass the trees sink 4 pixels and the hill 1, from y 200 and 0; the village stays at
// (0, 224) behind the hill, its rows above the hill's offset showing left of x 226, where the
// outline lies below them. The hill's top is found where the outline crosses column 600.
TEST_F(WindAnimationsTest, ThroughTheWiresTheTreesAndTheHillSinkInFrontOfTheFixedVillage) {
  const Pcx::Picture trees = Picture(Image::AnimTree);
  const Pcx::Picture village = Picture(Image::Village);
  Run(WindAnimations::AnimateTreesAndWires);
  EXPECT_EQ(PlacesAlongY(trees, 320, 195, 310), Track(200, 201, 202, 4, 27));
  EXPECT_EQ(Waits(), std::vector<std::uint32_t>(56, 50));

  std::vector<int> hillOffsets;
  std::optional<int> firstTop;
  for (const WindHost::Shown& shown : Host->Pictures) {
    int top = 136;
    while (top < 350 && At(shown.Pixels, 600, top) != 13)
      ++top;
    if (!firstTop)
      firstTop = top;
    const int offset = top - *firstTop;
    hillOffsets.push_back(offset);
    EXPECT_TRUE(Lies(shown.Pixels, Crop(village, 226, offset), 0, 224)) << "hill offset " << offset;
  }
  EXPECT_EQ(hillOffsets, Track(0, 0, 0, 1, 27));

  const Page& first = Host->Pictures[0].Pixels;
  const Page& second = Host->Pictures[1].Pixels;
  EXPECT_EQ(At(first, 99, 115), 12) << "the even telltale";
  EXPECT_NE(At(second, 99, 115), 12);
  EXPECT_EQ(At(second, 108, 115), 12) << "the odd telltale";
  EXPECT_NE(At(first, 108, 115), 12);
  EXPECT_EQ(At(first, 111, 111), 7) << "the left front wire";
  EXPECT_EQ(At(first, 547, 92), 7) << "the right front wire";
}

// Room for one of the two pictures holds the trees but not the village; no room holds neither, and
// the rock takes the trees' place.
TEST_F(WindAnimationsTest, ThroughTheWiresWithoutRoomTheRockTakesTheTreesPlaceAndTheVillageIsLeftOut) {
  struct Row {
    const char* Name;
    std::size_t Room;
    bool Trees;
    bool Village;
  };
  const Pcx::Picture trees = Picture(Image::AnimTree);
  const Pcx::Picture village = Picture(Image::Village);
  const std::size_t one = static_cast<std::size_t>(trees.Width * trees.Height);
  ASSERT_EQ(one, static_cast<std::size_t>(village.Width * village.Height));
  for (const Row& row : {Row{"room for both", 2 * one, true, true}, Row{"room for one", one, true, false},
                         Row{"no room", 0, false, false}}) {
    SCOPED_TRACE(row.Name);
    Host->Pictures.clear();
    PcxDisp::SetMemoryForPictures(row.Room);
    Run(WindAnimations::AnimateTreesAndWires);
    ASSERT_EQ(Host->Pictures.size(), 56u);
    const Page& last = Host->Pictures.back().Pixels;
    EXPECT_EQ(Lies(last, trees, 320, 306), row.Trees);
    EXPECT_EQ(Lies(last, Crop(village, 226, 20), 0, 224), row.Village);
    // The rock at the start: the hill's outline 100 right and 130 down, right of the trees.
    EXPECT_EQ(At(Host->Pictures.front().Pixels, 470, 340) == 8, !row.Trees);
  }
}

// The rock's erase bars stand where the hill's offset puts them, not under the rock.
TEST_F(WindAnimationsTest, TheHillsEraseBarsStandAtTheHillsOffsetWhateverTheOutlinesOffset) {
  GrWindow::RedirectOutputToPage(0);
  Graph::SetFillStyle(Graph::SolidFill, 0);
  Graph::Bar(0, 0, 639, 349);
  WindAnimations::HillAndVillage(false, false, 100, 130, 56, 61, 1);
  const std::span<const std::uint8_t> pixels = Graph::PagePixels(0);
  EXPECT_EQ(At(pixels, 10, 330), 13) << "the first bar from (0, 330)";
  EXPECT_EQ(At(pixels, 10, 329), 0);
  EXPECT_EQ(At(pixels, 320, 322), 13) << "the second bar from (312, 322)";
  EXPECT_EQ(At(pixels, 311, 322), 0);
  EXPECT_EQ(At(pixels, 530, 266), 13) << "the third bar from (528, 266)";
  EXPECT_EQ(At(pixels, 470, 346), 8) << "the outline, 100 right and 130 down";
  EXPECT_EQ(At(pixels, 60, 346), 13) << "nothing of the outline left of its offset";
}

// The five figures, each on a page of its own with the older ones painted out in the ramp's grey;
// without room to hold them they come from their library, and the screens are the same.
TEST_F(WindAnimationsTest, TheLaunchShowsEachFigureInTurnWithOrWithoutRoomToHoldThem) {
  struct Figure {
    Image Id;
    int X, Y;
  };
  const std::array<Figure, 5> figures{{{Image::Launch0, 498, 152},
                                       {Image::Launch1, 457, 186},
                                       {Image::Launch2, 395, 215},
                                       {Image::Launch3, 312, 200},
                                       {Image::Launch4, 210, 184}}};
  std::vector<Pcx::Picture> pictures;
  for (const Figure& figure : figures)
    pictures.push_back(Picture(figure.Id));

  std::vector<Page> withRoom;
  for (const std::size_t room : {PcxDisp::DefaultMemoryForPictures, std::size_t{0}}) {
    SCOPED_TRACE(room);
    Host->Pictures.clear();
    PcxDisp::SetMemoryForPictures(room);
    std::uint8_t visualPage = 0;
    WindAnimations::AnimateLaunch(visualPage);
    const std::span<const std::uint8_t> lastPage = Graph::PagePixels(visualPage);
    std::vector<Page> shown;
    for (const WindHost::Shown& picture : Host->Pictures)
      shown.push_back(picture.Pixels);
    shown.emplace_back(lastPage.begin(), lastPage.end());
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(Waits(), (std::vector<std::uint32_t>{800, 800, 800, 800}));
    EXPECT_EQ(Graph::GetActivePage(), visualPage) << "drawing left on the page on show";
    for (std::size_t figure = 0; figure < figures.size(); ++figure) {
      EXPECT_TRUE(Lies(shown[figure], pictures[figure], figures[figure].X, figures[figure].Y)) << figure;
      if (figure >= 2) {
        const Figure& older = figures[figure - 2];
        EXPECT_EQ(At(shown[figure], older.X + 40, older.Y + 20), 8)
            << "figure " << figure - 2 << " painted out";
      }
    }
    if (withRoom.empty()) {
      withRoom = shown;
    } else {
      EXPECT_TRUE(shown == withRoom);
    }
  }
}

// The buzz sounds from the third picture, when the scenery starts to move, to the end of the last,
// and the speaker is silent before and after; the timer's routine is the one from before.
TEST_F(WindAnimationsTest, TheBuzzSoundsOnlyWhileTheSceneryMoves) {
  for (const NamedAnimation& row : {IntoWind, Downwind, ThroughTheWires}) {
    SCOPED_TRACE(row.Name);
    Host->Pictures.clear();
    Host->Tones.clear();
    Run(row.Animation);
    const std::vector<WindHost::Shown>& pictures = Host->Pictures;
    ASSERT_GE(pictures.size(), 3u);
    ASSERT_EQ(Host->Tones.size(), 2u);
    EXPECT_EQ(Host->Tones[0].Hertz, 23);
    // The tone starts at the first tick after the second picture.
    EXPECT_GE(Host->Tones[0].AtMs, pictures[1].AtMs + pictures[1].Ms);
    EXPECT_LE(Host->Tones[0].AtMs, pictures[1].AtMs + pictures[1].Ms + 55 + pictures[2].Ms);
    EXPECT_EQ(Host->Tones[1].Hertz, 0);
    EXPECT_GE(Host->Tones[1].AtMs, pictures.back().AtMs + pictures.back().Ms);
    EXPECT_EQ(Timer::GetUserTimerHandler(), &RoutineBefore);
    EXPECT_FALSE(Sounder::PulsesRequired.load());
  }
}

// However an animation is left, even by the end of the program in the middle of it, the timer's
// routine is put back, the speaker falls silent and the held pictures are freed.
TEST_F(WindAnimationsTest, EveryAnimationGivesBackTheTimerTheSpeakerAndTheBuffers) {
  for (const NamedAnimation& row : {Launch, IntoWind, Downwind, ThroughTheWires}) {
    for (const std::optional<std::size_t> endAt :
         {std::optional<std::size_t>{}, std::optional<std::size_t>{4}}) {
      SCOPED_TRACE(std::string(row.Name) + (endAt ? ", the program ended at the fourth picture" : ""));
      Host->Pictures.clear();
      Host->EndAtDelay = endAt;
      bool ended = false;
      try {
        Run(row.Animation);
      } catch (const ProgramExit&) {
        ended = true;
      }
      EXPECT_EQ(ended, endAt.has_value());
      EXPECT_EQ(Timer::GetUserTimerHandler(), &RoutineBefore);
      EXPECT_EQ(Speaker::CurrentFrequency(), 0);
      for (const PcxDisp::ImageBufferType& buffer : PcxDisp::ProgramGlobalImageBuffersArray.Buffers)
        EXPECT_FALSE(buffer.Loaded);
    }
  }
}

}  // namespace
