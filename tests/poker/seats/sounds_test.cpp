#include "core/services/the.h"
#include "engine/audio/audio_source.h"
#include "poker/seats/sounds_script.h"
#include "support/game_fixture.h"

namespace Quorvel::Casino::Poker {
namespace {

using Clips = std::vector<std::string>;

class PokerSounds : public GameTest {
protected:
    PokerSounds() {
        sounds =
            Build([](Object& canvas) { canvas.AddChild("Table").Add<SoundsScript>(); }).FindInChildren<SoundsScript>();
        Step(2);
        AudioSource::Heard().clear();
    }

    /// What was heard since the last look, the table's music left out.
    Clips Heard() {
        Clips heard;
        for (const std::string& clip : std::exchange(AudioSource::Heard(), {}))
            if (clip != "poker/music") heard.push_back(clip);
        return heard;
    }

    SoundsScript* sounds = nullptr;
};

// The shuffle follows the dealer's hands: lift, the two halves squared, the riffle, the deck pushed together and the
// chips tidied, the last sound 3.9 s after the request.
TEST_F(PokerSounds, TheShuffleIsASequenceOfItsOwn) {
    sounds->PlaySoundCardsShuffleWithDelay();
    Run(0.25f);
    EXPECT_EQ(Heard(), Clips{});
    Run(3.55f);
    EXPECT_EQ(Heard(), (Clips{"poker/cards_lift", "poker/cards_place", "poker/cards_place", "ui/shuffle",
                              "poker/cards_transfer"}));
    Run(0.2f);
    EXPECT_EQ(Heard(), Clips{"poker/transfer_chips"});
}

// A delayed sound asked for again is heard once, timed from the second request, and obeys the switch as it falls due.
TEST_F(PokerSounds, ADelayedSoundReplacesItsPendingOneAndListensToTheSwitchWhenDue) {
    sounds->PlaySoundInfoWithDelay();
    Run(1);
    sounds->PlaySoundInfoWithDelay();
    sounds->PlaySoundCardsPlaceWithDelay();
    Run(0.3f);
    EXPECT_EQ(Heard(), Clips{"poker/cards_place"});
    Run(1.1f);
    EXPECT_EQ(Heard(), Clips{});
    Run(0.2f);
    EXPECT_EQ(Heard(), Clips{"poker/info"});

    sounds->PlaySoundCardsLiftWithDelay();
    The::Preferences().sounds = false;
    Run(0.4f);
    sounds->PlaySoundTransferChipsWithDelay(0.5f);
    The::Preferences().sounds = true;
    Run(0.6f);
    EXPECT_EQ(Heard(), Clips{"poker/transfer_chips"});
}

TEST_F(PokerSounds, EveryDealtCardSoundsLikeACardOnFelt) {
    for (int card = 0; card < 30; ++card) sounds->PlaySoundCardPlace();
    Step();
    const Clips heard = Heard();
    ASSERT_EQ(heard.size(), 30u);
    for (const std::string& clip : heard) EXPECT_TRUE(clip.starts_with("poker/card_place")) << clip;
    EXPECT_NE(std::ranges::count(heard, "poker/card_place"), 30) << "only one of the throws is ever heard";
}

} // namespace
} // namespace Quorvel::Casino::Poker
