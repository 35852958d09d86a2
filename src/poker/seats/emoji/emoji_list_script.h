#pragma once

#include "engine/scene/object.h"
#include "poker/seats/emoji/emoji_order.h"

#include <functional>

namespace Quorvel::Casino::Poker {

class EmojiScript;
class SoundsScript;

/// The picker of the emoji and texts that the player sends over their seat: the most used in a row on top, all that
/// they own in a grid below, and the texts beside them.
class EmojiListScript : public Component {
public:
    static constexpr float DURATION_LIST_SHOW = 0.25f;
    static constexpr float DURATION_LIST_HIDE = 0.1f;
    static constexpr float DURATION_SELECTOR_DELAY = 0.1f;
    /// The side of a cell of the grid or of the frequent row.
    static constexpr float CELL_SIZE = 184;
    static constexpr float FREQUENT_ROW = 210;
    static constexpr float TEXT_COLUMN = 340;
    /// The glow round an item that the pointer is over, or that has been chosen.
    static constexpr const char* SELECTOR = "Selector";

    WIRED(Object, overlay);
    WIRED(Object, content);
    WIRED(Object, frame);
    WIRED(Object, frequent);
    WIRED(Object, frequentBackground);
    /// Shows three rows of the grid at most, and scrolls it.
    WIRED(Object, gridView);
    WIRED(Object, grid);
    /// Beside the grid while it scrolls.
    WIRED(Object, scrollbar);
    WIRED(Object, texts);
    WIRED(Object, playersBtnEmoji);
    WIRED(EmojiScript, playersEmoji);
    WIRED(SoundsScript, sounds);
    /// A pressable cell with an image in it; and a row for a text, with a label.
    Template cellTemplate;
    Template textTemplate;
    /// The open picker keeps clear of the bar this high at the bottom of the screen, with the controls on it.
    float clearBelow = 0;

    void ShowEmojiList();
    void PressedOverlay();
    /// Whether an item of the grid, the frequent row or the texts shows its mark.
    static bool IsItemMarked(const Object& item);
    /// From the opening until the emoji that was chosen has been played.
    bool IsShown() const { return Owner().IsActiveSelf(); }

private:
    /// Where the open picker rests, in the world, and how large it is there.
    struct Rest {
        Vec2 at;
        float scale = 1;
    };
    Rest RestAt() const;
    void Awake() override;
    void FitScreen();
    void Build();
    Object& AddCell(Object& parent, std::string name, Emoji emoji, Vec2 at);
    void Update() override;
    void Offer(Object& item, std::function<void()> choose);
    /// `place` is the emoji's place in the grid, or -1 for the frequent row and the texts.
    void Choose(Object& cell, Emoji emoji, bool picture, int place = -1);
    static void MarkItem(Object& item, bool marked);
    void Shrink(bool chosen);

    Routine OpenCoroutine();
    Routine AutoCloseCoroutine();
    Routine ChooseCoroutine(Ref<Object> cell, Emoji emoji, bool picture, int place);
    Routine CloseCoroutine();

    std::vector<Emoji> m_owned;
    EmojiGridLayout m_layout;
    bool m_chosen = false;
    /// A grid that has just been scrolled takes no choice for a moment, so that a drag does not send an emoji.
    float m_scrollGuard = 0;
    float m_lastGridY = 0;
};

} // namespace Quorvel::Casino::Poker
