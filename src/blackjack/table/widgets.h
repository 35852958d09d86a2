#pragma once

#include "core/widgets/shine_sweep.h"
#include "engine/base/color.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

// The small widgets of the table's controls.
namespace Quorvel::Casino::Blackjack {

/// The face of a button sinks while it is held, with a sound as it goes down.
class CustomButtonBlackjack : public Component {
public:
    Ref<Object> content;
    float contentOffset = 6;
    bool IsDown() const { return down; }
    /// The flash of a question's No while the turn runs out; kept, and shown as a pulse of the face.
    void SetButtonFlash(float rate);
    float FlashRate() const { return flashRate; }

private:
    void Awake() override { button = Owner().Find<Button>(); }
    void Update() override;

    Ref<Button> button;
    bool down = false;
    float flashRate = 0;
};

/// A light that sweeps across a button now and then, while it can be pressed and is not held down. It rests just
/// past either side of the face, so it is seen only while it crosses.
class ButtonShineBlackjack : public ShineSweep {
public:
    WIRED(Object, shine);
    float initialDelay = 1;
    float delay = 3;
    float animationSpeed = 0.6f;

protected:
    void Awake() override;
};

/// An on-off switch whose knob slides.
class SwitchBlackjack : public Button {
public:
    WIRED(Object, knob);
    float travel = 40;
    float animationSpeed = 0.15f;
    Signal<bool> onChanged;

    bool IsOn() const { return isOn; }
    /// Toggles only when the state differs.
    void SetActive(bool active) {
        if (active != isOn) Toggle();
    }

private:
    void Click() override { Toggle(); }
    void Toggle();
    bool isOn = false;
};

/// Buttons of which one is chosen; a selector moves under the chosen one.
class RadioButtonGroupBlackjack : public Component {
public:
    WIRED(Object, selector);
    std::vector<Ref<Object>> buttons;
    float animationSpeed = 0.2f;
    int Selected() const { return selected; }
    void Select(int index);

private:
    Routine MoveSelector(int index);
    int selected = -1;
};

/// An icon that flashes on a button, and a short notice below it.
class ButtonNotificationBlackjack : public Component {
public:
    Ref<Object> icon;
    WIRED(Object, noticeParent);
    std::string messageTranslationID;
    int iconFlashRepeat = 2;
    float iconFlashSpeed = 0.2f;
    float bubbleDisplaySpeed = 0.25f;
    float bubbleDisplayLength = 2;

    void ShowNotification(bool showBubble);
    void HideNotification();
};

/// A store button's price: the store facade's fixed price.
class CustomIAPButtonBlackjack : public Component {
public:
    /// In euros.
    static constexpr float PRICE = 11.99f;
    std::function<void(const std::string&)> priceCallback;
    Ref<Label> PriceText() const { return priceText; }
    void UpdateButton(std::function<void(const std::string&)> callback) {
        priceCallback = std::move(callback);
        updated = false;
    }

private:
    void Awake() override { priceText = Owner().FindInChildren<Label>(); }
    void Update() override;

    Ref<Label> priceText;
    bool updated = false;
};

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
