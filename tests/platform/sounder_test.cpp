#include "platform/sounder.h"

#include "machine/speaker.h"
#include "platform_fixture.h"

namespace {

class SounderTest : public PlatformTest {
 protected:
  // Runs the tick routine and gives what the speaker did on each tick: 1 sounding, 0 silent.
  static std::string Ticks(int count) {
    std::string pattern;
    for (int i = 0; i < count; ++i) {
      Sounder::AutomaticTimerInterrupt();
      pattern += Speaker::CurrentFrequency() != 0 ? '1' : '0';
    }
    return pattern;
  }
};

TEST_F(SounderTest, BeepsAndGapsLastOneTickLongerThanAsked) {
  Sounder::StartSoundPulses(900, 10, 5);
  EXPECT_EQ(Speaker::CurrentFrequency(), 0);
  EXPECT_EQ(Ticks(34),
            std::string(11, '1') + std::string(6, '0') + std::string(11, '1') + std::string(6, '0'));
  Sounder::StartSoundPulses(800, 0, 0);
  EXPECT_EQ(Ticks(6), "101010");
}

TEST_F(SounderTest, BeepsSoundTheFrequencyInForceWhenTheyStart) {
  Sounder::StartSoundPulses(700, 1, 1);
  Ticks(1);
  EXPECT_EQ(Speaker::CurrentFrequency(), 700);
  Sounder::Frequency = 750;
  EXPECT_EQ(Ticks(3), "100");
  Ticks(1);
  EXPECT_EQ(Speaker::CurrentFrequency(), 750);
}

TEST_F(SounderTest, RestartingBeginsWithABeepAtTheNextTick) {
  Sounder::StartSoundPulses(900, 10, 5);
  EXPECT_EQ(Ticks(3), "111");
  Sounder::StartSoundPulses(600, 10, 5);
  EXPECT_EQ(Speaker::CurrentFrequency(), 0);
  EXPECT_EQ(Ticks(12), std::string(11, '1') + "0");
  Sounder::StartSoundPulses(600, 10, 5);
  Ticks(13);
  Sounder::StartSoundPulses(650, 10, 5);
  Ticks(1);
  EXPECT_EQ(Speaker::CurrentFrequency(), 650);
}

TEST_F(SounderTest, AContinuousToneFollowsTheFrequencyEveryTick) {
  Sounder::PulsesRequired = false;
  Sounder::StartSoundPulses(500, 0, 0);
  Ticks(1);
  EXPECT_EQ(Speaker::CurrentFrequency(), 500);
  Sounder::Frequency = 520;
  Ticks(1);
  EXPECT_EQ(Speaker::CurrentFrequency(), 520);
  Sounder::Frequency = 0;
  EXPECT_EQ(Ticks(2), "00");
  EXPECT_TRUE(Sounder::SoundFxCurrentlyRequiredFromThisContinuouslyExecutedInterruptPr.load());
  Sounder::Frequency = 480;
  EXPECT_EQ(Ticks(2), "11");
}

TEST_F(SounderTest, TheCountersAdvanceEveryTickWithOrWithoutSound) {
  Sounder::DeltaTime = 65535;
  User::TimeSinceLastMovedMouse = 7;
  Sounder::StartSoundPulses(900, 10, 5);
  Ticks(2);
  Sounder::StopSound();
  EXPECT_EQ(Speaker::CurrentFrequency(), 0);
  EXPECT_EQ(Ticks(20), std::string(20, '0'));
  EXPECT_EQ(Sounder::DeltaTime.load(), 21);  // wrapped at 65 536
  EXPECT_EQ(Sounder::GeneralPurposeTimer.load(), 22);
  EXPECT_EQ(User::TimeSinceLastMovedMouse.load(), 29);
}

}  // namespace
