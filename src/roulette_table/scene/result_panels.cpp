/*
 * Builds the two objects that present a result, the marker for the winning number and the win
 * panel. Each builder adds its component to `game` but hangs the pictures under another parent,
 * then wires the component to them. Both sets of pictures start inactive, so building them shows
 * nothing.
 */
#include "roulette_table/scene/result_panels.h"

#include "kit/elements.h"

namespace Quorvel::Casino::RouletteTable {

WinningNumberMarker& BuildMarker(Object& game, Object& layout) {
    auto& marker = game.Add<WinningNumberMarker>();
    marker.layoutWinningNumber = AddPicture(layout, "Marker", "roulette_table/marker_red");
    // The pin's tip stands just above the chips on the number.
    Object& pin = marker.layoutWinningNumber->Owner().SetPivot({0.5f, -0.12f}).SetActive(false);
    marker.value = AddLabel(pin, "Value", "", {0, 13}, {84, 70}, {.size = 54, .font = Font::Slab, .shadow = true});
    return marker;
}

WinPanel& BuildWinPanel(Object& game, Object& overlay) {
    auto& panel = game.Add<WinPanel>();
    Object& dialog = AddGroup(overlay, "WinPanel", {0, 0}, {720, 196}).Anchor(Edge::BOTTOM, {0, 128}).SetActive(false);
    AddGlow(dialog, "Halo", {0, 0}, {1150, 400}, Palette::GOLD.WithAlpha(0.55f));
    AddPicture(dialog, "Plate", "kit/panel", {0, 0}, dialog.Size());
    // One picture serves both sides: at side -1 it stands at x = -235 with x scale 1, at side 1 it
    // stands at x = 235 mirrored by x scale -1.
    for (float side : {-1.f, 1.f})
        AddPicture(dialog, "Flourish", "roulette_table/flourish", {side * 235, 56}).Owner().SetScale({-side, 1});
    TextStyle title = Styles::Muted(36);
    title.upperCase = true;
    title.letterSpacing = 0.14f;
    AddLabel(dialog, "Title", Tr("table_you_win"), {0, 56}, {290, 48}, title);

    // Glow, icon and value share a group of their own, so they can move or scale without the plate
    // and title.
    Object& content = AddGroup(dialog, "Content", {0, -22});
    panel.dialogWin = dialog;
    panel.dialogWinContent = content;
    panel.dialogWinGlow = AddGlow(content, "Glow", {0, 0}, {400, 190}, Palette::GOLD.WithAlpha(0.5f)).Owner();
    panel.chipIcon = AddIcon(content, "Icon", "item/coin", {0, 0}, 88).Owner();
    panel.textDialogWinValue = AddLabel(content, "Value", "", {0, 0}, {500, 112}, Styles::Gold(96));
    return panel;
}

} // namespace Quorvel::Casino::RouletteTable
