#pragma once

#include "engine/scene/component.h"

namespace Quorvel {
class Image;
class Label;
} // namespace Quorvel

namespace Quorvel::Casino {

class LobbyController;

namespace Lobby {

/// The choices for a table in the offline casino. It grows out of the card's Play button.
class CasinoSettingsPanel : public Component {
public:
    WIRED(LobbyController, lobby);
    WIRED(Object, shade);
    WIRED(Object, casinoSettingsContent);
    WIRED(Label, title);
    WIRED(Object, casinoSettingsRoulette);
    WIRED(Object, casinoSettingsOtherGames);
    WIRED(Image, otherGamePicture);
    std::array<Ref<Object>, 4> casinoNumberOfPlayers;
    std::array<Ref<Label>, 4> casinoNumberOfPlayersValue;
    std::array<Ref<Object>, 4> casinoNumberOfPlayersSelector;
    /// European, American.
    std::array<Ref<Object>, 2> casinoRouletteTableSelector;
    /// By game.
    std::array<Ref<Object>, 3> casinoOfflineBtnPlay;

    void OpenCasinoSettings(int gameId);
    void PressedCasinoSettingsBtnClose();
    void PressedCasinoBtnNumberOfPlayers(int id);
    void PressedCasinoBtnRouletteTable(int id);

private:
    void ShowPlayersChoice();
    void ShowTableKind();

    int m_gameId = 0;
};

} // namespace Lobby
} // namespace Quorvel::Casino
