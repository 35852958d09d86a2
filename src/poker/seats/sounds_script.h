/*
 * Gives each event at the table a method that plays its clip. Immediate sounds go through Play,
 * and the delayed ones through PlayLater, which schedules one of the immediate methods. The
 * shuffle is a routine that calls several of them in sequence, and the music is looked after
 * separately in Update.
 */
#pragma once

#include "engine/audio/audio_source.h"

namespace Quorvel::Casino::Poker {

/// The table's sounds and its music. A delayed sound replaces the pending one of its kind.
class SoundsScript : public Component {
public:
    void PlaySoundClick() { Play("ui/click"); }
    void PlaySoundDialogOpen() { Play("ui/open"); }
    void PlaySoundDialogClose() { Play("ui/close"); }
    void PlaySoundBubbleOpen() { Play("ui/pop"); }
    void PlaySoundBubbleClose() { Play("poker/bubble_close"); }
    void PlaySoundCheck() { Play("poker/check"); }
    void PlaySoundCall() { Play("poker/call"); }
    void PlaySoundBetRaise() { Play("poker/bet_raise"); }
    void PlaySoundFold() { Play("poker/fold"); }
    void PlaySoundCardsLift() { Play("poker/cards_lift"); }
    void PlaySoundCardsPlace() { Play("poker/cards_place"); }
    void PlaySoundCardsShuffle() { Play("ui/shuffle"); }
    void PlaySoundCardsTransfer() { Play("poker/cards_transfer"); }
    void PlaySoundCardFlip() { Play("ui/card_flip"); }
    void PlaySoundCardPlace();
    void PlaySoundTransferChips() { Play("poker/transfer_chips"); }
    void PlaySoundShowBestCombination() { Play("poker/show_best_combination"); }
    void PlaySoundHideBestCombination() { Play("poker/hide_best_combination"); }
    void PlaySoundControls() { Play("poker/controls"); }
    void PlaySoundInfo() { Play("poker/info"); }
    void PlaySoundYes() { Play("poker/yes"); }
    void PlaySoundNo() { Play("poker/no"); }

    void PlaySoundInfoWithDelay();
    // The duration is the wait before the sound, not its length.
    void PlaySoundTransferChipsWithDelay(float duration);
    // The variant is drawn when the sound plays, not when it is scheduled.
    void PlaySoundCardPlaceWithDelay(float delay);
    void PlaySoundCardsLiftWithDelay();
    void PlaySoundCardsPlaceWithDelay();
    /// Follows the dealer's shuffle from the lift to the squaring of the deck.
    void PlaySoundCardsShuffleWithDelay() { RestartRoutine(&SoundsScript::PlaySoundCardsShuffleCoroutine); }

private:
    void Update() override;
    void Play(std::string_view clip);
    // Pending calls are told apart by the method: a second card placed before the first has
    // sounded cancels the first, but not a pending chip sound.
    void PlayLater(float delay, void (SoundsScript::*play)());
    Routine PlaySoundCardsShuffleCoroutine();

    // Null until the first Update creates it.
    Ref<AudioSource> m_music;
};

} // namespace Quorvel::Casino::Poker
