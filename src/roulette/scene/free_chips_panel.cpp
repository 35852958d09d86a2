/*
 * Builds the free chips button above the right end of the bottom bar and hands its parts to the
 * script on its root, connecting no click itself.
 */
#include "engine/animation/particles.h"
#include "roulette/format_roulette.h"
#include "roulette/free_chips/btn_rewarded_video_script.h"
#include "roulette/roulette_controller.h"
#include "roulette/scene/panels.h"

namespace Quorvel::Casino::Roulette {

void BuildFreeChipsButton(const Stage& stage) {
    constexpr int FLYING_CHIPS = 5;
    Object& root =
        AddGroup(stage.canvas, "FreeChips", {0, 0}).Anchor(Edge::BOTTOM_RIGHT, {-84, BOTTOM_BAR_HEIGHT + 100});
    BtnRewardedVideoScript& script = root.Add<BtnRewardedVideoScript>();
    script.game = stage.game;

    Object& bubble = AddIcon(root, "Bubble", "kit/round_violet", {0, 0}, 148).Owner();
    Object& content = AddGroup(bubble, "Content", {0, 0});
    AddIcon(content, "Video", "icon/video", {-24, 22}, 48);
    AddIcon(content, "Chip", "item/coin", {26, 22}, 48);
    AddLabel(content, "Value", FormatRoulette::GetFormattedMoney(BtnRewardedVideoScript::REWARDED_VIDEO_VALUE),
             {0, -24}, {96, 46}, Styles::Gold(40));
    script.btnRewardedVideo = bubble;
    script.btnRewardedVideoContent = content;
    // The clock hangs from the bubble and not from its content, so the content can be hidden while
    // the clock stays.
    script.btnRewardedVideoTime = AddIcon(bubble, "Time", "icon/clock", {-52, 52}, 48).Owner();

    script.particles = root.AddChild("Sparks").Add<Particles>(ParticleSettings{
        .sprites = {"kit/spark"}, .colors = {Palette::GOLD_LIGHT}, .additive = true, .burst = 24, .speed = {100, 260}});
    // Sparks and flying chips are children of the root, so hiding or scaling the bubble leaves
    // them alone. The script's list gets exactly FLYING_CHIPS entries.
    for (int chip = 0; chip < FLYING_CHIPS; ++chip)
        script.chipFromPurchase.push_back(AddIcon(root, "FlyingChip", "item/coin", {0, 0}, 170).Owner());
}

} // namespace Quorvel::Casino::Roulette
