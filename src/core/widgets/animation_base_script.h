#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Quorvel::Casino {

/// The text colours of the two-state widgets.
namespace Colors {
inline constexpr Color DARK_FONT = Color::Hex(0xf0e0d7);
inline constexpr Color LIGHT_FONT = Color::Hex(0xfefcf9);
inline constexpr Color DARK_FONT2 = Color::Hex(0x6b5342);
inline constexpr Color DARK_FONT3 = Color::Hex(0x553f2f);
inline constexpr Color DARK_FONT_ACTIVE_BTN = Color::Hex(0x543e2e);
inline constexpr std::array COLOR_DEFINITIONS{DARK_FONT, LIGHT_FONT, DARK_FONT2, DARK_FONT3, DARK_FONT_ACTIVE_BTN};
} // namespace Colors

/// Switches its object's image between an on and an off sprite, and can blink between them.
class AnimationBaseScript : public Component {
public:
    Sprite onDefault;
    Sprite offDefault;
    float interval = 0.5f;
    bool changeTextColor = false;
    /// Indexes of `Colors::COLOR_DEFINITIONS`.
    int offColor = 0;
    int onColor = 0;
    /// With `changeTextColor`, the first label below the object.
    Ref<Label> textComponent;
    bool on = false;

    virtual void startAnimation() = 0;
    virtual void stopAnimation() = 0;
    virtual void setOnState() = 0;
    virtual void setOffState() = 0;

protected:
    void Awake() override;
    void Start() override;

    Color TextColor(bool lit) const { return Colors::COLOR_DEFINITIONS[lit ? onColor : offColor]; }
    void SetTextColor(Color color) const;
    void ShowState(bool state);
};

class AnimationItemScript : public AnimationBaseScript {
public:
    void startAnimation() override;
    /// Does nothing unless it is blinking.
    void stopAnimation() override;
    void setOnState() override;
    void setOffState() override;

private:
    Routine startBlinking();
};

/// For an object with a `Button`, which also has a pressed sprite for each state.
class AnimationButtonScript : public AnimationBaseScript {
public:
    Sprite onPressed;
    Sprite offPressed;
    Ref<Image> overlayImage;
    Ref<Image> overlayImagePressed;
    /// How far the text sinks while the button is held.
    float OnclickTextDeltaX = 0;
    float OnclickTextDeltaY = 0;
    /// Blinking fades the overlays instead of switching sprites.
    bool fadeTest = false;
    bool reverseColorBehaviour = false;

    /// Blinks until it is stopped.
    void startAnimation() override;
    /// Toggles `count` + 1 times and ends switched on.
    void startAnimation(int count);
    void stopAnimation() override;
    void stopAnimation(bool state);
    void setOnState() override { SetState(true); }
    void setOffState() override { SetState(false); }
    void setNewOnState() { StartRoutine(fade(true)); }
    void setNewOffState() { StartRoutine(fade(false)); }
    void fadePointerDown() { ShowHeld(true); }
    void fadePointerUp() { ShowHeld(false); }

private:
    void Start() override;
    void LateUpdate() override;

    void SetState(bool state);
    void ShowHeld(bool held);
    Routine startBlinking(int count);
    Routine fade(bool fadeIn);

    bool m_spritesOn = false;
    bool m_showsPressed = false;
};

} // namespace Quorvel::Casino
