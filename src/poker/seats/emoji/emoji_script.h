#pragma once

#include "core/defs/emoji_defs.h"
#include "engine/animation/skeleton.h"
#include "engine/ui/label.h"

namespace Quorvel::Casino::Poker {

/// The emoji or the text that the player sends, played in a bubble over their seat.
class SoundsScript;

class EmojiScript : public Component {
public:
    static constexpr float DURATION_EMOJI_IN = 0.4f;
    static constexpr float DURATION_EMOJI_OUT = 0.2f;
    /// The hold after an emoji's animation.
    static constexpr float DURATION_EMOJI_DELAY = 0.1f;
    static constexpr float DURATION_TEXT = 2.5f;

    WIRED(Object, bubble);
    /// By set.
    std::array<Ref<Skeleton>, EmojiDefs::TOTAL_EMOJI_SETS> emoji;
    WIRED(Label, text);
    WIRED(SoundsScript, sounds);

    /// The name of the emoji's animation in its set's skeleton.
    static const char* AnimationName(int set, int id);
    /// A text has set -1 and the text's id. Nothing happens while another plays, or for an emoji or a text that
    /// does not exist.
    void PlayEmoji(int set, int id, bool emojiFlag);
    bool IsRunningAnimation() const { return m_running; }
    /// The animation's length, or the time a text is shown; with `total`, also the hold and the shrinking.
    float GetEmojiDuration(int set, int id, bool emojiFlag, bool total) const;
    static float GetHold(int set, int id);

private:
    void OnDisable() override;
    Routine ShowEmojiCoroutine(int set, int id);
    Routine ShowTextCoroutine(int id);
    Routine FadeSkeleton(Object& skeleton, bool in, float step);

    bool m_running = false;
};

} // namespace Quorvel::Casino::Poker
