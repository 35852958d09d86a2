#pragma once

#include "engine/ui/label.h"

namespace Quorvel::Casino::Poker {

/// A button of the action rows, which shows one of a list of texts.
class GameControlsBtn : public Component {
public:
    WIRED(Label, label);
    /// By text id.
    std::vector<std::string> textKeys;
    /// Only a button that chooses ahead of the turn has this mark.
    Ref<Object> indirectSelector;

    /// An id outside the list shows no text.
    void SetText(int id) { id >= 0 && id < int(textKeys.size()) ? label->SetKey(textKeys[id]) : label->SetText({}); }
    void SetAlpha(float alpha) { Owner().SetAlpha(alpha); }
    void SetSelected(bool active) {
        if (indirectSelector) indirectSelector->SetActive(active);
    }
    bool IsSetSelected() const { return indirectSelector && indirectSelector->IsActiveSelf(); }
};

/// The button of the re-buy picker is one of the same kind.
using BtnReBuyScript = GameControlsBtn;

} // namespace Quorvel::Casino::Poker
