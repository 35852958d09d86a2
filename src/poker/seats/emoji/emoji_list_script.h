#pragma once

#include "core/defs/emoji_defs.h"
#include "engine/base/signal.h"
#include "engine/scene/object.h"

namespace Quorvel::Casino::Poker {

class SoundsScript;

/// The emoji that the player sends over their seat: the most used first, in a grid of three columns.
class EmojiListScript : public Component {
public:
    static constexpr int COLUMNS = 3;

    WIRED(Object, overlay);
    WIRED(Object, content);
    WIRED(Object, grid);
    WIRED(SoundsScript, sounds);
    /// Makes a pressable cell.
    Template cellTemplate;

    /// An emoji was chosen.
    Signal<EmojiDefs::Emoji> onSend;

    void ShowEmojiList();
    void PressedOverlay();
    bool IsShown() const { return Owner().IsActiveSelf(); }
    /// The owned emoji in the picker's order: the most used first, then the rest as the sets list them.
    static std::vector<EmojiDefs::Emoji> Order();

private:
    void Update() override;
    void Send(EmojiDefs::Emoji emoji);
    void Close();

    float m_idle = 0;
};

} // namespace Quorvel::Casino::Poker
