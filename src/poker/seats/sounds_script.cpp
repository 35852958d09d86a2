#include "poker/seats/sounds_script.h"

#include "core/audio/sound.h"
#include "core/services/the.h"
#include "engine/scene/scene.h"
#include "poker/table/rules/table_defs.h"

namespace Quorvel::Casino::Poker {

using namespace PokerDefs;

void SoundsScript::Play(std::string_view clip) {
    Sound::Play(*this, clip);
}

void SoundsScript::PlaySoundCardPlace() {
    Play("poker/card_place");
}

void SoundsScript::PlayLater(float delay, void (SoundsScript::*play)()) {
    CancelInvoke(play);
    Invoke(delay, play);
}

void SoundsScript::PlaySoundInfoWithDelay() {
    PlayLater(DURATION_DIALOG_SHOW, &SoundsScript::PlaySoundInfo);
}

void SoundsScript::PlaySoundTransferChipsWithDelay(float duration) {
    PlayLater(duration, &SoundsScript::PlaySoundTransferChips);
}

void SoundsScript::PlaySoundCardPlaceWithDelay(float delay) {
    PlayLater(delay, &SoundsScript::PlaySoundCardPlace);
}

void SoundsScript::PlaySoundCardsLiftWithDelay() {
    PlayLater(DELAY_BEFORE_LIFT_CARDS[0], &SoundsScript::PlaySoundCardsLift);
}

void SoundsScript::PlaySoundCardsPlaceWithDelay() {
    PlayLater(0.3f, &SoundsScript::PlaySoundCardsPlace);
}

Routine SoundsScript::PlaySoundCardsShuffleCoroutine() {
    co_await Seconds(DELAY_BEFORE_LIFT_CARDS[1]);
    PlaySoundCardsLift();
    co_await Seconds(0.9f);
    PlaySoundCardsShuffle();
    co_await Seconds(1.4f);
    PlaySoundCardsShuffle();
    co_await Seconds(1.2f);
    PlaySoundCardsPlace();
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
