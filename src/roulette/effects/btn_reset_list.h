#pragma once

#include "engine/scene/object.h"

namespace Quorvel::Casino::Roulette {

/// Gives a button a pressed look that stays until it is pressed again.
class BtnResetList : public Component {
public:
    WIRED(Object, btnPressed);

    void PressedBtnResetList() { btnPressed->SetActive(!btnPressed->IsActiveSelf()); }
};

} // namespace Quorvel::Casino::Roulette
