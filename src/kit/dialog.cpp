/*
 * Builds dialogs and plays their opening and closing. `AddDialog` makes a new inactive layer and
 * hands it to `MakeDialog`, which also serves an existing object and adds the shade, the panel and
 * the optional title and close button. `Show` and `Hide` then fade the whole object while scaling
 * only the panel, with `m_open` making a repeated call do nothing.
 */
#include "kit/dialog.h"

#include "engine/tween/tween.h"

namespace Quorvel::Casino {

void Dialog::Show(float seconds) {
    if (std::exchange(m_open, true)) return;
    // A `Hide` may still be running, and its last step would deactivate the dialog that is being
    // opened.
    Tweens::Kill(Owner());
    Tweens::Kill(*panel);
    Owner().SetAlpha(0).SetActive(true);
    // `Hide` leaves the panel taking no input, so each `Show` has to turn that on again.
    panel->SetScale(0.6f).SetBlocksInput(true);
    TweenAlpha(Owner(), 1, seconds);
    TweenScale(*panel, 1, seconds).SetEase(Ease::OutBack);
}

void Dialog::Hide(float seconds) {
    if (!std::exchange(m_open, false)) return;
    panel->SetBlocksInput(false);
    TweenScale(*panel, 0.6f, seconds).SetEase(Ease::InQuad);
    // Deactivation waits for the end of the fade; `m_open` is false from the start of it.
    TweenAlpha(Owner(), 0, seconds).OnComplete(*this, [this] { Owner().SetActive(false); });
}

Dialog& MakeDialog(Object& object, const DialogLook& look) {
    const float unit = object.ArtScale();
    Dialog& dialog = object.Add<Dialog>();
    dialog.shade = look.backdrop ? AddBackdrop(object, "Backdrop", look.backdrop) : AddBlocker(object, "Shade");
    Object& panel =
        AddPanel(object, "Panel", {0, 0}, look.size, look.panelPicture ? look.panelPicture : "kit/panel").Owner();
    dialog.panel = panel;
    // A given `titleWidth` makes the ribbon even when the text is empty, so `title` is set for a
    // text written later.
    if (!look.title.text.empty() || look.titleWidth) {
        // At an art scale of 1, a panel 800 wide gets a ribbon of 620, and one 1000 wide stops at
        // 760.
        const float width = look.titleWidth.value_or(std::min(look.size.x - 180 * unit, 760 * unit));
        dialog.title = AddRibbon(panel, "Title", look.title, {0, 0}, width);
        // `title` is the label inside the ribbon, so its owner's parent is what has to be
        // anchored. A positive drop moves it down, hence the minus.
        dialog.title->Owner().Parent()->Anchor(Edge::TOP, {0, -look.titleDrop.value_or(8 * unit)});
    }
    if (look.closable) {
        dialog.closeButton =
            AddRoundButton(panel, "Close", "icon/close", {0, 0}, look.closeSize.value_or(84 * unit), Tone::Red);
        dialog.closeButton->Owner().Anchor(Edge::TOP_RIGHT, -look.closeInset.value_or(Vec2(20 * unit)));
    }
    return dialog;
}

Dialog& AddDialog(Object& parent, std::string name, const DialogLook& look) {
    return Instantiate(parent,
                       [&](Object& holder) -> Object& {
                           // Inactive from the start, which agrees with `m_open` being false until
                           // the first `Show`.
                           Object& object = AddLayer(holder, std::move(name)).SetActive(false);
                           MakeDialog(object, look);
                           return object;
                       })
        .Get<Dialog>();
}

} // namespace Quorvel::Casino
