#pragma once

#include "engine/base/color.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"

#include <array>

namespace Quorvel::Casino::Blackjack {

/// A copy laid over a seat button that morphs its icon from one face to the next: the plus turns into the cross of
/// Cancel, or shrinks to the bar of Remove, while the plate's colour crossfades.
class MultihandAnimatedBtn : public Component {
public:
    enum class Type { Add, Remove, Cancel };
    static constexpr float DURATION_CHANGE = 0.1f;
    /// The plates of the three faces, in the order of `Type`.
    std::array<Ref<Image>, 3> faces;
    Ref<Object> iconMain; // Turns.
    Ref<Object> mask;     // Its height clips the icon.
    Ref<Image> icon;
    /// What each face's icon looks like: its turn in degrees, the mask's height and its colour.
    struct Look {
        float rotation = 0;
        float height = 0;
        Color color;
    };
    std::array<Look, 3> looks;

    /// Plays the morph from the face shown to the next one; the copy is hidden again when it ends.
    void ChangeBtn(Type current, Type next);
    bool IsPlaying() const { return playing; }

private:
    void Awake() override { Owner().SetAlpha(0); }
    Routine Morph(Type current, Type next);
    bool playing = false;
};

} // namespace Quorvel::Casino::Blackjack
