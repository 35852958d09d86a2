/*
 * Builds the wheel, the quick spin switch, the strip of last numbers and the result displays, and
 * hands their parts to the view, the wheel's animation, the dialogs and the table selection. Those
 * components must exist already, as the builders write straight into them. Almost everything is
 * placed once; the wheel alone registers a layout function, which parks and scales it anew for
 * each screen shape. The strip and the badge of the winning number share the `STRIP_` constants,
 * which keeps one over the other.
 */
#include "core/defs/aspect_steps.h"
#include "engine/animation/particles.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/screen.h"
#include "roulette/menu/select_table_script.h"
#include "roulette/results/dialog_animation_script.h"
#include "roulette/results/last_numbers_script.h"
#include "roulette/results/number_disc.h"
#include "roulette/roulette_controller.h"
#include "roulette/scene/panels.h"
#include "roulette/view.h"
#include "roulette/wheel/quick_spin_script.h"
#include "roulette/wheel/roulette_animation_script.h"

namespace Quorvel::Casino::Roulette {
namespace {

/// Where the wheel's centre comes to rest for a spin.
constexpr float WHEEL_X = -146;
// How far beyond the screen's left edge the wheel's centre is parked. It has to exceed the wheel's
// drawn radius, or a rim would show beside the table.
constexpr float WHEEL_REACH = 560;

constexpr float STRIP_X = -884;
constexpr int STRIP_SLOTS = 9;
constexpr float STRIP_PITCH = 79;
// The height of the first slot above the strip's middle: 79 * 8 / 2 = 316, so nine slots run
// evenly from 316 down to -316.
constexpr float STRIP_TOP = STRIP_PITCH * (STRIP_SLOTS - 1) / 2;

ParticleSettings NumberSparks() {
    return {.sprites = {"kit/spark"},
            .colors = {Palette::GOLD_LIGHT, Palette::GOLD, WHITE},
            .additive = true,
            .burst = 56,
            .shape = ParticleSettings::Shape::Ring,
            .shapeSize = {240, 240},
            .lifetime = {0.5f, 0.85f},
            .speed = {380, 1000},
            .outward = true,
            .drag = 2.5f,
            .spin = {-200, 200},
            .size = {30, 76},
            .endScale = 0.3f};
}

} // namespace

// The disc starts black and without a number. `pictures` is a prefix, so "roulette/number_" gives
// "roulette/number_black" here; it is moved into the disc only after that name has been made from
// it. The text grows with the disc: a side of 380 gives a size of about 160.
NumberDisc& AddNumberDisc(Object& parent, std::string name, std::string pictures, Vec2 at, float side) {
    Image& background = AddPicture(parent, std::move(name), pictures + "black", at, {side, side});
    TextStyle style = Styles::Plain(side * 0.42f);
    style.shadow = true;
    NumberDisc& disc = background.Owner().Add<NumberDisc>();
    disc.pictures = std::move(pictures);
    disc.background = background;
    disc.value = AddLabel(background.Owner(), "Value", "", {0, 0}, {side, side}, style);
    return disc;
}

// The bowl is the parent of all other layers, so scaling or moving `root` takes them along. Both
// rotors are built, and the American one starts inactive so that they don't show at once.
WheelPicture AddWheelPicture(Object& parent, std::string name, Vec2 at) {
    Object& root = AddPicture(parent, std::move(name), "roulette/wheel/bowl", at).Owner();
    Object& european = AddPicture(root, "European", "roulette/wheel/rotor_european").Owner();
    Object& american = AddPicture(root, "American", "roulette/wheel/rotor_american").Owner().SetActive(false);
    AddPicture(root, "Light", "roulette/wheel/light");
    return {root, european, american, AddPicture(root, "Cross", "roulette/wheel/cross").Owner()};
}

void BuildWheel(const Stage& stage) {
    View& view = *stage.game.view;
    RouletteAnimationScript& wheel = *stage.game.wheel;
    // Two nested groups share the movement: the view slides `CanvasRoulette`, while `Center` holds
    // the parked offset within it.
    view.canvasRoulette = AddGroup(stage.canvas, "CanvasRoulette", {0, 0});
    Object& center = AddGroup(*view.canvasRoulette, "Center", {0, 0});
    view.effectLight = AddPicture(center, "EffectLight", "roulette/spotlight").Owner();
    const WheelPicture picture = AddWheelPicture(center, "Wheel", {0, 0});
    wheel.rouletteEuropean = picture.european;
    wheel.rouletteAmerican = picture.american;
    wheel.rouletteCross = picture.cross;
    // A child of `Center` and not of the bowl, so the bowl's scale doesn't reach it;
    // `SetWheelScale` scales the ball and its distance from the centre instead.
    wheel.ball = AddPicture(center, "Ball", "roulette/wheel/ball").Owner();
    // The wheel waits off the screen's left edge, and is smaller on a wide screen; so it is for each new shape too,
    // also while it is in view.
    const auto fit = [&canvas = stage.canvas, &view, &wheel, &center, &bowl = picture.root] {
        const float parked = -canvas.Size().x / 2 - WHEEL_REACH;
        center.SetAnchoredX(parked);
        // The shift is what brings the parked centre to `WHEEL_X`. On a canvas 1920 wide it is
        // parked at -960 - 560 = -1520, and the shift is -146 + 1520 = 1374.
        view.SetWheelShift(WHEEL_X - parked);
        const float scale = AspectSteps::Now(AspectSteps::Row::RouletteWheelScale);
        bowl.SetScale(scale);
        wheel.SetWheelScale(scale);
    };
    // Registered after the ball is wired, since `fit` reaches it through `SetWheelScale`. The
    // function outlives this call: its captures refer to scene objects, and `bowl` to the object
    // behind `picture.root`, not to the local `picture`.
    Screen::LayOut(center, fit);
    wheel.soundBallRoll = wheel.Owner().AddChild("SoundBallRoll").Add<AudioSource>("roulette/ball_roll", true);

    stage.dialogs.rouletteCenter = center;
    // The sparks hang on the centre as well, so they burst around the wheel wherever it stands.
    stage.dialogs.particlesWinningNumber = center.AddChild("Sparks").Add<Particles>(NumberSparks());
    stage.selectTable.european.push_back(picture.european);
    stage.selectTable.american.push_back(picture.american);
}

void BuildQuickSpin(const Stage& stage) {
    Object& root = AddGroup(stage.canvas, "QuickSpin", {0, 0}, {288, 236}).Dock(Edge::BOTTOM_LEFT, {24, 24});
    Object& content = AddPanel(root, "Content", {0, 0}, root.Size()).Owner();
    AddLabel(content, "Title", Tr("roulette_quick_spin"), {0, 76}, {240, 40}, Styles::Heading(30));

    // The script sits on the root and fades only `content`, so deactivating the panel leaves the
    // script's own object active for the next showing.
    QuickSpinScript& script = root.Add<QuickSpinScript>();
    script.game = stage.game;
    script.content = content;
    // Both texts take the same place, and `ShowChoice` keeps just one of them active.
    script.textOn = AddLabel(content, "On", Tr("roulette_quick_spin_on"), {0, 38}, {240, 36}, Styles::Gold(28)).Owner();
    script.textOff =
        AddLabel(content, "Off", Tr("roulette_quick_spin_off"), {0, 38}, {240, 36}, Styles::Muted(28)).Owner();
    script.btnNormal = AddButton(content, "Normal", {.icon = "icon/play", .at = {-60, -42}, .size = {116, 100}});
    script.btnFast = AddButton(content, "Fast", {.icon = "icon/fast", .at = {60, -42}, .size = {116, 100}});
    script.btnNormal->onClick.Connect(script, &QuickSpinScript::PressedBtnNormal);
    script.btnFast->onClick.Connect(script, &QuickSpinScript::PressedBtnFast);
    stage.game.view->quickSpin = script;
}

void BuildLastNumbers(const Stage& stage) {
    const Vec2 size{108, STRIP_PITCH * STRIP_SLOTS + 36};
    Object& strip = AddPanel(stage.canvas, "LastNumbers", {STRIP_X, FELT_Y}, size).Owner();
    // Sockets and numbers are in separate groups: `lastNumbers` gets the numbers alone as its
    // content, so moving or fading that group leaves the sockets standing.
    Object& sockets = AddGroup(strip, "Sockets", {0, 0});
    Object& content = AddGroup(strip, "Numbers", {0, 0});
    for (int slot = 0; slot < STRIP_SLOTS; ++slot) {
        const Vec2 at{0, STRIP_TOP - STRIP_PITCH * float(slot)};
        // Each number lies in a pocket of its own, so the rail reads as a display even before the first spin.
        const float pocket = slot == 0 ? 96 : 82;
        AddPicture(sockets, "Socket", slot == 0 ? "roulette/number_socket_newest" : "roulette/number_socket", at,
                   {pocket, pocket});
        // The order of this list is the order on the strip, from the larger slot for the newest
        // number at the top downwards.
        stage.lastNumbers.slots.push_back(
            AddNumberDisc(content, "Slot" + std::to_string(slot), "roulette/number_", at, slot == 0 ? 94 : 80));
    }
    stage.lastNumbers.content = content;
    stage.game.view->statistics = strip;
}

void BuildResultDialogs(const Stage& stage) {
    DialogAnimationScript& dialogs = stage.dialogs;
    // Lies right over the strip's first slot, at y 30 + 316 = 346. It belongs to the canvas and
    // not to the strip, so it doesn't follow when the view slides the strip.
    dialogs.statisticsWinningNumber =
        AddNumberDisc(stage.canvas, "NumberBadge", "roulette/medal_", {STRIP_X, FELT_Y + STRIP_TOP}, 168);
    dialogs.dialogWinningNumber = AddNumberDisc(stage.canvas, "WinningNumber", "roulette/medal_", {0, 0}, 380);

    Object& win = AddBlocker(stage.canvas, "WinDialog").Owner();
    AddRays(win, "Rays", {0, 0}, 1000);
    AddPicture(win, "Chips", "item/chips_4", {0, 70});
    AddRibbon(win, "Caption", Tr("roulette_you_win"), {0, -130}, 640);
    // The dialogs get the whole blocker as their `shadow`; rays, chips and caption are its
    // children and come and go with it.
    dialogs.shadow = win;
}

} // namespace Quorvel::Casino::Roulette
