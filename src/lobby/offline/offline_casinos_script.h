#pragma once

#include "core/defs/games_defs.h"
#include "engine/scene/component.h"

namespace Quorvel {
class Label;
}

namespace Quorvel::Casino {

class LobbyController;

/// The buttons on the offline poker card that choose in which casino's room the table stands.
class OfflineCasinosScript : public Component {
public:
    static constexpr std::array CASINO_OF_BUTTON{GamesDefs::ID_CASINO_OFFLINE, GamesDefs::ID_CASINO_MONTE_CARLO,
                                                 GamesDefs::ID_CASINO_KUWAIT, GamesDefs::ID_CASINO_LONDON,
                                                 GamesDefs::ID_CASINO_LAS_VEGAS};

    WIRED(LobbyController, game);
    std::array<Ref<Object>, CASINO_OF_BUTTON.size()> casinoBtn;
    WIRED(Object, pokerCardOverlay);
    WIRED(Label, casinoName);

    void SelectCasino(int id);
    int GetSelectedCasino() const { return CASINO_OF_BUTTON[m_selected]; }

private:
    void Start() override;
    void Show();

    int m_selected = 0;
};

} // namespace Quorvel::Casino
