#pragma once

#include "engine/scene/object.h"

namespace Quorvel::Casino {

namespace ShopUi {

inline constexpr float FADE_SECONDS = 0.25f;
/// The alpha of a button that cannot be used for now.
inline constexpr float WAITING_ALPHA = 0.5f;

/// Takes an object to that alpha in place of any tween that it runs, and keeps it inactive at 0.
void FadeTo(Object& object, float alpha, float seconds = FADE_SECONDS);
inline void Fade(Object& object, bool shown, float seconds = FADE_SECONDS) {
    FadeTo(object, shown ? 1 : 0, seconds);
}
/// Fades a button and slides it to a local height.
void PlaceButton(Object& button, float alpha, float y, float seconds = FADE_SECONDS);

} // namespace ShopUi

/// A button's two backgrounds, of which one shows at a time, and the content that dims with them.
struct ShopButtonLook {
    static constexpr float CONTENT_ALPHA_MAX = 1;
    static constexpr float CONTENT_ALPHA_MIN = 0.4f;

    Ref<Object> activeBg;
    Ref<Object> idleBg;
    std::vector<Ref<Object>> content;

    void Show(bool active, bool instant) const;
};

} // namespace Quorvel::Casino
