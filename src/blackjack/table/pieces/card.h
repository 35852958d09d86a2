#pragma once

#include "engine/ui/image.h"

namespace Quorvel::Casino::Blackjack {

/// One card of the shoe, or the cut card. It shows its face or its back, and turns over.
class CardBlackjack : public Component {
public:
    WIRED(Image, picture);
    WIRED(Object, body);
    int ID = 0;
    int Value = 0;
    bool Visible = false;
    bool CutCard = false;

    void Init(int id, bool cutCard);
    /// Turns to the wanted side over the whole rotation time; nothing when it shows that side.
    Routine Turn(bool faceUp, float seconds);
    void ShowAt(bool faceUp) {
        Visible = faceUp;
        Refresh();
    }

private:
    void Refresh();
};

} // namespace Quorvel::Casino::Blackjack
