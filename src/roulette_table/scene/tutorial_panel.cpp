/*
 * Builds the guide through the first round as one inactive layer on the stage's canvas. Two
 * blockers cover the screen, and over them come a copy of a chip, a marker for the red field and a
 * copy of the Spin button, each with an arrow and a bubble. The tutorial script receives the real
 * chip and Spin button together with their copies, so the selector and the bottom bar have to be
 * built first.
 */
#include "core/defs/chips.h"
#include "roulette/roulette_controller.h"
#include "roulette/scene/panels.h"
#include "roulette/tutorial/tutorial_arrow_script.h"
#include "roulette/tutorial/tutorial_script.h"
#include "roulette_table/scene/table_scene.h"
#include "roulette_table/selector/chip_in_list_script.h"
#include "roulette_table/selector/chips_scroll_view_script.h"
#include "roulette_table/table/tutorial_position_red_script.h"

namespace Quorvel::Casino::RouletteTable {

using namespace Roulette;

namespace {

constexpr Vec2 RED_FIELD_SIZE{248, 104};

/// A hopping arrow over a target that is `height` tall, and above it a bubble that says what to do.
void AddPointer(Object& target, float height, const char* key, float bubbleX = 0) {
    // Offsets count from the target's centre: a height of 104 gives top = 52, so the arrow starts
    // at y = 124 and the bubble at y = 332.
    const float top = height / 2;
    AddPicture(target, "Arrow", "kit/pointer_arrow", {0, top + 72}).Owner().Add<Roulette::TutorialArrowScript>();
    Object& bubble = AddPicture(target, "Bubble", "kit/panel_ivory", {bubbleX, top + 280}, {620, 160}).Owner();
    AddLabel(bubble, "Text", Tr(key), {0, 2}, {550, 116}, Styles::Ink(42));
}

// Taps on this copy go through a `ChipInListScript` to the real selector, so the usual selection
// code runs and the tutorial step advances there.
void BuildChipCopy(Roulette::TutorialScript& tutorial, const SelectorParts& selector) {
    constexpr float SIZE = SELECTOR_CHIP_SIZE;
    Object& copy = AddGroup(tutorial.Owner(), "Chip", {0, 0}, {SIZE, SIZE});
    Object& hint = AddGroup(copy, "Hint", {0, 0});
    AddGlow(hint, "Light", {0, 0}, {380, 380});
    AddPointer(hint, 150, "roulette_tutorial_chip");

    ChipInListScript& chip = copy.Add<ChipInListScript>();
    chip.script = selector.script;
    // `SelectChip` compares this id during the tutorial; with another value, taps on the copy
    // would be ignored.
    chip.chipId = Chips::CHIP_TUTORIAL_ID;
    copy.Add<Button>().onClick.Connect(chip, &ChipInListScript::SelectChip);

    // `chips` is indexed by chip id, so the list has to reach the tutorial's id.
    tutorial.btnChip = selector.chips[Chips::CHIP_TUTORIAL_ID];
    tutorial.btnChipNew = copy;
    tutorial.chipHint = hint;
    // Taken from the real chip, so that the copy shows the same picture.
    const Sprite& picture = tutorial.btnChip->FindInChildren<Image>()->GetSprite();
    tutorial.chipPicture = AddIcon(copy, "Picture", picture, {0, 0}, SIZE).Owner();
}

// The marker stands in for the red field: pointer enter, exit and click are handed to a script
// that acts on the table. It starts inactive even within the inactive layer, so showing the layer
// doesn't show it.
void BuildRedMarker(Roulette::TutorialScript& tutorial, LayoutScript& table) {
    Object& marker = AddGroup(tutorial.Owner(), "Red", {0, 0}, RED_FIELD_SIZE).SetActive(false);
    AddPicture(marker, "Field", "roulette/tutorial_red", {0, 0}, RED_FIELD_SIZE);
    AddPicture(marker, "Glow", "kit/frame_glow", {0, 0}, RED_FIELD_SIZE + 60.f, Palette::GOLD);
    AddPointer(marker, RED_FIELD_SIZE.y, "roulette_tutorial_red");

    TutorialPositionRedScript& red = marker.Add<TutorialPositionRedScript>();
    red.table = table;
    EventTrigger& trigger = marker.Add<EventTrigger>();
    trigger.onEnter.Connect(red, &TutorialPositionRedScript::HighlightPositions);
    trigger.onExit.Connect(red, &TutorialPositionRedScript::StopHighlightPositions);
    trigger.onClick.Connect(red, &TutorialPositionRedScript::PlaceChipOnPosition);
    tutorial.positionRed = marker;
}

} // namespace

void BuildTutorial(const Stage& stage, const BottomBar& bar, const SelectorParts& selector, LayoutScript& table) {
    Object& root = AddLayer(stage.canvas, "Tutorial").SetActive(false);
    Roulette::TutorialScript& tutorial = root.Add<Roulette::TutorialScript>();
    stage.game.tutorial = root;
    tutorial.spaceholderForChips = AddBlocker(root, "Spaceholder", CLEAR).Owner();
    tutorial.shadow = AddBlocker(root, "Shadow", Palette::SHADE.WithAlpha(0.62f)).Owner();
    BuildChipCopy(tutorial, selector);
    BuildRedMarker(tutorial, table);

    Object& spin = AddGroup(root, "SpinCopy", {0, 0});
    AddGlow(spin, "Light", {0, 0}, SPIN_BUTTON_SIZE + 240.f);
    AddSpinButton(stage, spin, {0, 0});
    // Only the bubble shifts 160 to the left; the arrow stays centred over the button.
    AddPointer(spin, SPIN_BUTTON_SIZE.y, "roulette_tutorial_spin", -160);
    tutorial.btnSpin = bar.btnSpin.Owner();
    tutorial.btnSpinNew = spin;
}

} // namespace Quorvel::Casino::RouletteTable
