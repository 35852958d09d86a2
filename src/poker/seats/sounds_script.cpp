#include "poker/seats/sounds_script.h"

#include "core/audio/sound.h"
#include "core/services/the.h"
#include "engine/base/random.h"
#include "engine/scene/scene.h"
#include "poker/table/rules/table_defs.h"

namespace Quorvel::Casino::Poker {

using namespace PokerDefs;

void SoundsScript::Play(std::string_view clip) {
    Sound::Play(*this, clip);
}

void SoundsScript::PlaySoundCardPlace() {
    // Its own stream, so that the sounds never shift what the table draws.
    static constexpr std::array<std::string_view, 3> VARIANTS{"poker/card_place", "poker/card_place_2",
                                                              "poker/card_place_3"};
    Play(VARIANTS[std::size_t(Random::Stream("poker_sounds").Range(0, int(VARIANTS.size())))]);
}

void SoundsScript::PlayLater(float delay, void (SoundsScript::*play)()) {
    CancelInvoke(play);
    Invoke(delay, play);
}

void SoundsScript::PlaySoundInfoWithDelay() {
    PlayLater(DELAY_SHOW_PLAYERS_COMBINATION, &SoundsScript::PlaySoundInfo);
}

void SoundsScript::PlaySoundTransferChipsWithDelay(float duration) {
    PlayLater(duration, &SoundsScript::PlaySoundTransferChips);
}

void SoundsScript::PlaySoundCardPlaceWithDelay(float delay) {
    PlayLater(delay, &SoundsScript::PlaySoundCardPlace);
}

void SoundsScript::PlaySoundCardsLiftWithDelay() {
    PlayLater(0.25f, &SoundsScript::PlaySoundCardsLift);
}

void SoundsScript::PlaySoundCardsPlaceWithDelay() {
    PlayLater(0.2f, &SoundsScript::PlaySoundCardsPlace);
}

Routine SoundsScript::PlaySoundCardsShuffleCoroutine() {
    // The lift, the two halves squared, the riffle, the deck pushed together and the chips tidied: 3.9 s in all.
    co_await Seconds(0.3f);
    PlaySoundCardsLift();
    co_await Seconds(0.8f);
    PlaySoundCardsPlace();
    co_await Seconds(0.3f);
    PlaySoundCardsPlace();
    co_await Seconds(0.9f);
    PlaySoundCardsShuffle();
    co_await Seconds(1);
    PlaySoundCardsTransfer();
    co_await Seconds(0.6f);
    PlaySoundTransferChips();
}

void SoundsScript::Update() {
    // The table's music follows the sound switch, and falls silent behind the lobby.
    if (!m_music) m_music = Owner().AddChild("Music").Add<AudioSource>("poker/music", true);
    AudioSource& music = *m_music;
    const bool wanted = The::Preferences().sounds && !Owner().GetScene().IsHidden();
    if (wanted && !music.IsPlaying()) Sound::Play(music, 0.6f);
    if (!wanted && music.IsPlaying()) music.Stop();
}

} // namespace Quorvel::Casino::Poker
