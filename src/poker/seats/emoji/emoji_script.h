#pragma once

#include "core/defs/emoji_defs.h"
#include "engine/animation/skeleton.h"
#include "engine/ui/label.h"

namespace Quorvel::Casino::Poker {

/// The emoji or the text that the player sends, played in a bubble over their seat.
class EmojiScript : public Component {
public:
    static constexpr float DURATION_SHOW = 0.25f;
    static constexpr float DURATION_HIDE = 0.15f;
    static constexpr float DURATION_TEXT = 2;

    WIRED(Object, bubble);
    /// By set.
    std::array<Ref<Skeleton>, EmojiDefs::TOTAL_EMOJI_SETS> emoji;
    WIRED(Label, text);

    /// The name of the emoji's animation in its set's skeleton.
    static const char* AnimationName(int set, int id);
    /// A text has set −1 and the text's id.
    void PlayEmoji(int set, int id);
    bool IsRunningAnimation() const { return IsRunning(&EmojiScript::PlayCoroutine); }
    float GetEmojiDuration(int set, int id) const;

private:
    Routine PlayCoroutine(int set, int id);
};

} // namespace Quorvel::Casino::Poker
