/*
 * Lets the player set up an offline table in a panel that grows out of a game's play button and
 * shrinks back into it. `OpenCasinoSettings` sets `m_gameId`, on which the players' choice and the
 * closing flight depend, so it must come first. Choices are written to the player's record and
 * saved at once, and the selectors are then redrawn from the record.
 */
#include "lobby/offline/casino_settings_panel.h"

#include "core/services/the.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "lobby/lobby_controller.h"
#include "lobby/names.h"
#include "lobby/rules/table_choice.h"

namespace Quorvel::Casino::Lobby {

void CasinoSettingsPanel::OpenCasinoSettings(int gameId) {
    constexpr float SECONDS = 0.25f;
    // 1. The panel for this game: the roulette's own choices, or the players and the table of the others.
    m_gameId = gameId;
    // `NamedGame` skips the shop's tab: a `gameId` of 1 reads `TABS[2]`, which gives the key
    // "lobby_poker" and the picture "lobby/game_poker".
    title->SetKey(NamedGame(gameId).Key());
    otherGamePicture->SetSprite(NamedGame(gameId).GamePicture());
    casinoSettingsRoulette->SetActive(gameId == GamesDefs::ID_GAME_ROULETTE);
    casinoSettingsOtherGames->SetActive(gameId != GamesDefs::ID_GAME_ROULETTE);
    ShowPlayersChoice();
    ShowTableKind();

    // 2. A closed panel grows out of the game's play button to the middle of the screen.
    Object& content = casinoSettingsContent->SetBlocksInput(true);
    // Read before the panel is switched on, because the start of the flight below depends on it
    // too.
    const bool wasClosed = !Owner().IsActiveSelf();
    if (wasClosed) {
        content.SetScale(0).SetAlpha(0).SetWorldPosition(casinoOfflineBtnPlay[gameId]->WorldPosition());
        shade->SetAlpha(0);
        Owner().SetActive(true);
    }
    // A close that is still running would otherwise compete with the opening and switch the panel
    // off at its end.
    Tweens::Kill(content);
    TweenScale(content, 1, SECONDS).SetEase(Ease::OutBack);
    TweenAlpha(content, 1, SECONDS).SetEase(Ease::OutBack);
    // A panel that was already active moves on from where its content is now, instead of jumping
    // back to the button.
    TweenWorldMoveBetween(
        content, wasClosed ? PlaceOf(*casinoOfflineBtnPlay[gameId]) : PlaceNow(content), [] { return Vec2{0, 0}; },
        SECONDS)
        .SetEase(Ease::OutBack);
    TweenAlpha(*shade, 1, SECONDS);
}

void CasinoSettingsPanel::PressedCasinoSettingsBtnClose() {
    constexpr float SECONDS = 0.1f;
    if (!Owner().IsActiveSelf()) return;
    lobby->PlaySoundClick();

    Object& content = casinoSettingsContent->SetBlocksInput(false);
    Tweens::Kill(content);
    // The panel is switched off only when the shrink completes; until then it counts as open, and
    // a reopening picks it up midway.
    TweenScale(content, 0, SECONDS).SetEase(Ease::Flash).OnComplete(*this, [this] { Owner().SetActive(false); });
    TweenAlpha(content, 0, SECONDS).SetEase(Ease::Flash);
    TweenWorldMoveBetween(content, PlaceNow(content), PlaceOf(*casinoOfflineBtnPlay[m_gameId]), SECONDS)
        .SetEase(Ease::Flash);
    TweenAlpha(*shade, 0, SECONDS);
}

void CasinoSettingsPanel::PressedCasinoBtnNumberOfPlayers(int id) {
    // `exchange` stores the new index and returns the old one. With 2 stored, pressing 2 again
    // ends here, without a save, a click or a redraw.
    if (std::exchange(The::Data().casinoOfflineNumberOfPlayers[m_gameId], id) == id) return;
    The::SaveData();
    lobby->PlaySoundClick();
    ShowPlayersChoice();
}

void CasinoSettingsPanel::PressedCasinoBtnRouletteTable(int id) {
    // Button 0 is the European table, matching selector 0 in `ShowTableKind`.
    const bool european = id == 0;
    if (std::exchange(The::Data().casinoOfflineRouletteEuropeanTable, european) == european) return;
    The::SaveData();
    lobby->PlaySoundClick();
    ShowTableKind();
}

void CasinoSettingsPanel::ShowPlayersChoice() {
    const std::span<const int> choices = PlayerChoices(m_gameId);
    const int chosen = ChosenPlayersIndex(The::Data(), m_gameId);
    // There may be more buttons than choices. With three choices, buttons 0 to 2 show and get
    // their numbers, and the rest are switched off before `choices` could be read past its end.
    for (int i = 0; i < std::ssize(casinoNumberOfPlayers); ++i) {
        casinoNumberOfPlayers[i]->SetActive(i < std::ssize(choices));
        casinoNumberOfPlayersSelector[i]->SetActive(i == chosen);
        if (i < std::ssize(choices)) casinoNumberOfPlayersValue[i]->SetText(std::to_string(choices[i]));
    }
}

void CasinoSettingsPanel::ShowTableKind() {
    const bool european = The::Data().casinoOfflineRouletteEuropeanTable;
    casinoRouletteTableSelector[0]->SetActive(european);
    casinoRouletteTableSelector[1]->SetActive(!european);
}

} // namespace Quorvel::Casino::Lobby
