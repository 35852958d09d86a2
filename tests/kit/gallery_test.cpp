/*
 * Builds one scene out of the kit's widgets and drives it by script, as a player would: tap, drag,
 * wait and take pictures. BuildGallery wires the widgets to one another, slider to counter and
 * buttons to dialog, and the test observes those wires through object paths such as
 * Gallery/Top/Total. The names given to the widgets are therefore part of the scripts, and a
 * renamed one has to change in both places.
 */
#include "drive/commands.h"
#include "drive/session.h"
#include "engine/scene/scene.h"
#include "kit/badge.h"
#include "kit/dialog.h"
#include "kit/gauges.h"
#include "support/scratch_folder.h"

#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>

namespace Quorvel::Casino {
namespace {

void BuildGallery(Scene& scene) {
    Object& canvas = scene.AddCanvas("Gallery", 5000);
    AddBackdrop(canvas, "Felt", "kit/backdrop_felt");
    Label& total = AddCounter(AddBar(canvas, "Top", Edge::TOP, 112), "Total", {-640, 0}, {320, 64});
    AddSlider(canvas, "Slider", {-500, 280}, 600, 0, 10, true).onValueChanged.Connect(total, [&total](float value) {
        // The cast drops the fraction. The script's tap on the slider expects 5, halfway between 0
        // and 10.
        total.SetText(std::to_string(int(value)));
    });
    AddProgressBar(canvas, "Progress", {-500, 170}, {600, 36}).SetShare(0.6f);
    AddSwitch(canvas, "Switch", {0, 280}).SetOn(true);
    AddBubble(canvas, "Bubble", "Pick a chip, then tap the table", {500, 250}, {460, 130});
    AddRibbon(canvas, "Ribbon", "Kit", {0, 60}, 600);

    ScrollView& row = AddScrollView(canvas, "Row", {0, -160}, {1500, 260}, Axis::Horizontal, 2400);
    row.horizontalScrollbar = AddScrollbar(canvas, "Bar", {0, -320}, 800, Axis::Horizontal);
    for (int i = 0; i < 6; ++i) {
        // Centres run from -1000 to 1000, so the last card's left edge is at 820, and the 360 wide
        // cards leave gaps of 40. The script relies on Card5 being out of view until the row is
        // dragged.
        Object& card = AddPanel(*row.content, "Card" + std::to_string(i), {-1000 + 400 * i, 0}, {360, 250}).Owner();
        AddIcon(card, "Chips", "item/chips_" + std::to_string(i + 1), {0, 0}, 220);
    }

    Object& bar = AddBar(canvas, "Controls", Edge::BOTTOM, 172);
    AddButton(bar, "Undo", {.text = Tr("undo"), .icon = "icon/undo", .at = {-780, 0}});
    AddButton(bar, "Clear", {.text = Tr("clear"), .at = {-490, 0}}).SetInteractable(false);
    AddBadge(AddRoundButton(bar, "Stats", "icon/stats", {0, 0}).Owner()).SetCount(3);
    Button& spin =
        AddButton(bar, "Spin", {.text = Tr("spin"), .at = {780, 0}, .size = {290, 128}, .tone = Tone::Green});

    Dialog& dialog = AddDialog(canvas, "Dialog", {.size = {800, 420}, .title = "You win", .closable = true});
    AddLabel(*dialog.panel, "Amount", "36 000", {0, 0}, {600, 140}, Styles::Gold(110));
    spin.onClick.Connect(dialog, [&dialog] { dialog.Show(); });
    dialog.closeButton->onClick.Connect(dialog, [&dialog] { dialog.Hide(); });
}

TEST(Gallery, TheKitIsTappedDraggedAndPicturedThroughTheDriver) {
    // The pictures and the save files go into a folder of the test's own, gone when it ends.
    const ScratchFolder scratch("casino-gallery");
    const std::filesystem::path& folder = scratch.Path();
    Drive::Progress progress;
    Drive::Session session({.data = folder}, progress);
    const auto play = [&](const std::string& script) {
        // The temporary stream closes at the end of this statement, so the script is complete on
        // disk before it is read.
        std::ofstream(folder / "script") << script;
        for (const Drive::Step& step : Drive::ReadScript(folder / "script")) Drive::Execute(session, step);
    };
    session.GetGame();
    Scenes::Register("SceneGallery", BuildGallery);

    play(fmt::format(R"(open SceneGallery
            tap Gallery/Slider
            expect Gallery/Top/Total "5"
            expect-no Row/Content/Card5
            drag Gallery/Row -700 0
            until Row/Content/Card5
            shot {0}/widgets.png
            tap Gallery/Controls/Spin
            until "36 000"
            wait 0.5
            shot {0}/dialog.png)",
                     folder.string()));
    EXPECT_GT(std::filesystem::file_size(folder / "dialog.png"), 50'000u);
    // The dialog is still open from the script above and has to keep the tap from reaching Spin;
    // the next script closes it and waits for Spin again.
    EXPECT_THROW(play("tap Gallery/Controls/Spin"), Drive::Failure);
    play("tap Gallery/Dialog/Panel/Close\nuntil Gallery/Controls/Spin");
}

} // namespace
} // namespace Quorvel::Casino
