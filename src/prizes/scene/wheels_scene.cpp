#include "prizes/scene/wheels_scene.h"

#include "core/defs/sorting_order.h"
#include "engine/animation/particles.h"
#include "kit/count_badge.h"
#include "prizes/scene/prize_scene_parts.h"
#include "prizes/shared/page_fit.h"
#include "prizes/shared/result_dialog.h"
#include "prizes/shared/switch_items.h"
#include "prizes/wheel/light_ring.h"
#include "prizes/wheel/wheel.h"
#include "prizes/wheel/wheel_animation_script.h"
#include "prizes/wheel/wheel_buttons_controller.h"
#include "prizes/wheel/wheel_controller.h"
#include "prizes/wheel/wheel_frame_lights_script.h"

#include <cmath>
#include <fmt/format.h>

namespace Quorvel::Casino::Prizes {
namespace {

constexpr float FRAME = 1300;
constexpr float DISC = FRAME * 334 / 396;
constexpr float WHEEL_Y = 80;
constexpr int BULBS = 24;

struct Kind {
    const char* name;
    const char* title;
    Color accent;
};
constexpr std::array<Kind, 2> KINDS{
    {{"lucky", "prizes_lucky_wheel", Palette::LAVENDER}, {"royal", "prizes_royal_wheel", Palette::RED}}};

/// `burst` sparks at each play, then `rate` a second until stopped.
Particles& AddSparkles(Object& parent, std::string name, Vec2 at, Vec2 size, int burst, int rate) {
    return AddGroup(parent, std::move(name), at, size)
        .Add<Particles>(ParticleSettings{.sprites = {"kit/spark"},
                                         .colors = {Palette::GOLD_LIGHT, Palette::GOLD, WHITE},
                                         .additive = true,
                                         .burst = burst,
                                         .rate = float(rate),
                                         .lifetime = {0.6f, 1.2f},
                                         .speed = {120, 420},
                                         .outward = true,
                                         .drag = 1.2f,
                                         .size = {24, 64}});
}

void BuildWheel(Object& item, int id, WheelController& screen, WheelAnimationScript& spin,
                WheelFrameLightsScript& lights) {
    // Back to front: 1. the frame and the turning disc with its sixteen prizes;
    const Kind& kind = KINDS[id];
    Object& group = AddGroup(item, "Wheel", {330, WHEEL_Y}, {FRAME, FRAME});
    AddPicture(group, "Frame", fmt::format("prizes/wheel_frame_{}", kind.name), {0, 0}, Vec2(FRAME * 420 / 396));

    Object& disc =
        AddPicture(group, "Disc", fmt::format("prizes/wheel_disc_{}", kind.name), {0, 0}, Vec2(DISC * 334 / 330))
            .Owner();
    spin.luckyWheel[id] = disc;
    Object& numbers = AddLayer(disc, "Numbers");
    screen.wheelNumbers[id] = numbers;
    Wheel& wheel = item.Add<Wheel>();
    wheel.id = id;
    wheel.menu = screen;
    screen.wheels[id] = wheel;
    TextStyle style = Styles::Outlined(72);
    style.outline = 0.08f;
    for (int i = 0; i < 16; ++i) {
        // Segment i is under the pointer when the wheel has turned by 22.5° × i, so it lies as far the other way.
        const float degrees = 22.5f * float(i);
        const float radius = DISC * 0.31f;
        const Vec2 at{radius * std::sin(Radians(degrees)), radius * std::cos(Radians(degrees))};
        Label& label = AddLabel(numbers, fmt::format("Prize{}", i), "", at, {DISC * 0.36f, 80}, style);
        label.Owner().SetRotation(90 - degrees);
        wheel.m_wheelPrices[i] = label;
    }

    // 2. the lights over the segments: four that sweep round as the screen opens, one on the prize won, and its glow;
    Object& sweep = AddGroup(group, "IntroShine", {0, 0}, Vec2(DISC));
    screen.wheelNumberShine[id] = sweep;
    for (int i = 0; i < 4; ++i) {
        Object& light =
            AddPicture(sweep, fmt::format("Shine{}", i + 1), "prizes/segment_shine", {0, 0}, Vec2(DISC)).Owner();
        light.SetRotation(22.5f * float(i)).SetAlpha(0);
        screen.wheelNumberShines[id][i] = light;
    }
    Object& shine = AddPicture(group, "SegmentShine", "prizes/segment_shine", {0, 0}, Vec2(DISC)).Owner();
    shine.SetAlpha(0);
    spin.wheelNumberShine[id] = shine;
    spin.winningNumberGlow[id] = AddGlow(group, "WinGlow", {0, DISC * 0.38f}, {420, 420}).Owner();
    spin.winningNumberParticles[id] = AddSparkles(group, "WinSparkles", {0, DISC * 0.38f}, {160, 160}, 0, 30).Owner();

    // 3. the ring of bulbs, dark until the lights play, then the hub and the pointer on top;
    LightRing& ring = lights.rings[id];
    Object& bulbs = AddLayer(group, "Bulbs");
    for (int i = 0; i < BULBS; ++i) {
        const float degrees = 15.f * float(i) + 7.5f, radius = FRAME * 420 / 396 / 2 * 0.891f;
        const Vec2 at{radius * std::sin(Radians(degrees)), radius * std::cos(Radians(degrees))};
        ring.bulbs.push_back(AddPicture(bulbs, fmt::format("Bulb{}", i), "prizes/bulb_lit", at, {64, 64}).Owner());
        ring.bulbs.back()->SetAlpha(0);
    }
    AddPicture(group, "Hub", fmt::format("prizes/wheel_hub_{}", kind.name), {0, 0}, {230, 230});
    AddPicture(group, "Pointer", "prizes/pointer", {0, FRAME / 2 - 30}, {150, 188});

    // 4. the amount won, the shade cast over this wheel while the other spins, and the sparkles of a bought spin.
    Object& winning = AddPicture(group, "WinningNumber", "kit/pill", {0, -DISC * 0.05f}, {680, 170}).Owner();
    spin.wheelNumberWinningNumber[id] = winning;
    spin.wheelNumberTextWinningNumber[id] = AddLabel(winning, "Value", "", {0, 0}, {620, 140}, Styles::Gold(110));
    screen.shadowLuckyWheel[id] =
        AddPicture(group, "Dim", "kit/circle", {0, 0}, Vec2(FRAME * 0.97f), Palette::NIGHT_DEEP.WithAlpha(0.55f))
            .Owner();
    screen.shadowLuckyWheel[id]->SetAlpha(0).SetActive(false);
    screen.particles[id] = AddSparkles(group, "Purchase", {0, 0}, {700, 700}, 60, 0);
    // A glitter that drifts off the rim while the wheel rests; only the royal wheel ever plays it. The ring fills
    // its group, which is the size of the disc.
    ParticleSettings glitter{.sprites = {"kit/spark"},
                             .colors = {Palette::GOLD_LIGHT, WHITE},
                             .additive = true,
                             .rate = 12,
                             .shape = ParticleSettings::Shape::Ring,
                             .lifetime = {0.8f, 1.6f},
                             .speed = {40, 120},
                             .outward = true,
                             .drag = 0.8f,
                             .size = {36, 84},
                             .endScale = 0.2f};
    screen.particlesWheel[id] = AddGroup(group, "Glitter", {0, 0}, Vec2(DISC * 1.02f)).Add<Particles>(glitter);

    // 5. Under the wheel, what it pays: the jackpot, and the range of the other prizes.
    const auto [top, range] =
        AddPrizeLegend(item, {330, -720}, 1400, {"item/chips_6"}, {"item/coin"}, Tr("prizes_legend_prizes"));
    wheel.m_legendJackpot = top;
    wheel.m_legendPrizes = range;

    // 6. Beside the wheel, its jackpot and its buttons, which take turns in one place: a spin, a price, or for the
    //    lucky wheel an advert, with the countdown to the next free spin or word that the network is missing.
    Object& jackpot = AddJackpotPanel(item, Tr(kind.title), {COLUMN_X, 330}, kind.accent);
    wheel.m_btnRaise = jackpot.Child("Raise").Get<FacedButton>();
    wheel.m_jackpotValue = jackpot.Child("Amount/Value").Get<Label>();

    const Vec2 buttons{COLUMN_X, -330};
    screen.btnSpin[id] = AddItemButton(item, "Spin", Tr("spin"), buttons, Tone::Green);
    screen.spinBtnIconNotification[id] = AddItemBadge(*screen.btnSpin[id]->face);
    screen.btnBuy[id] = AddItemButton(item, "Buy", "", buttons, Tone::Gold);
    screen.btnBuyValue[id] = screen.btnBuy[id]->face->Child("Text").Get<Label>();
    if (id == 0) {
        screen.btnLuckyAd = AddItemButton(item, "Ad", Tr("prizes_watch_ad"), buttons, Tone::Violet, "icon/video");
        screen.objViewAdToGetFreeSpinBasic =
            *AddBubble(item, "AdInfo", Tr("prizes_watch_ad_spin_info"), {COLUMN_X, -580}, {680, 230}, Edge::TOP)
                 .Owner()
                 .Parent();
        ShowOnlyInFront(*screen.objViewAdToGetFreeSpinBasic);
        Object& countdown = AddPicture(item, "NextFreeSpin", "kit/pill", {COLUMN_X, -810}, {680, 180}).Owner();
        ShowOnlyInFront(countdown);
        screen.objNextFreeSpinBasic = countdown;
        AddLabel(countdown, "Caption", Tr("next_free_spin_in2"), {0, 40}, {620, 70}, Styles::Plain(64));
        screen.objTextNextFreeSpinTimeBasic = AddLabel(countdown, "Time", "", {0, -36}, {620, 84}, Styles::Gold(80));
        Object& offline = AddPicture(item, "NoInternet", "kit/pill", {COLUMN_X, -810}, {680, 180}).Owner();
        ShowOnlyInFront(offline);
        AddIcon(offline, "Icon", "icon/offline", {-250, 0}, 90, Palette::LOSS);
        AddLabel(offline, "Text", Tr("prizes_no_internet"), {50, 0}, {500, 120}, Styles::Plain(64));
        screen.objNoInternetConnectionBasic = offline;
    }
}

} // namespace

void BuildWheelsScene(Scene& scene) {
    Object& canvas = scene.AddCanvas("Wheels", SortingOrder::LOBBY_SCREEN, CANVAS_WIDTH);
    WheelController& screen = canvas.Add<WheelController>();
    WheelAnimationScript& spin = canvas.Add<WheelAnimationScript>();
    WheelDialogScript& dialog = canvas.Add<WheelDialogScript>();
    WheelFrameLightsScript& lights = canvas.Add<WheelFrameLightsScript>();
    canvas.Add<WheelButtonsController>();
    screen.animationScript = spin;
    screen.frameLightsScript = lights;
    screen.dialog = dialog;
    spin.controller = screen;
    spin.dialog = dialog;
    spin.lights = lights;
    dialog.m_screen = screen;

    const PrizeScreenParts parts = BuildPrizeScreen(canvas, screen, Tr("prizes_wheels"), "venue/backdrop_0");
    for (int id = 0; id < 2; ++id)
        BuildWheel(*(id == 0 ? screen.switchItems->m_item1 : screen.switchItems->m_item2), id, screen, spin, lights);

    screen.shadow = AddBlocker(parts.layer, "Shadow").Owner();
    screen.overlay = AddBlocker(parts.layer, "Overlay", CLEAR).Owner();
    BuildResultDialog(parts.layer, dialog, false);
    parts.layer.Child("Result").SetAsLastSibling();
    // The dialog is laid out over the wheel in play, wherever the page puts it.
    parts.fit.followers.push_back(
        {parts.layer.Child("Result"), SwitchItems::ITEM1_DEFAULT_LOCAL_POS + Vec2{330, WHEEL_Y}, {0, 0}});
}

} // namespace Quorvel::Casino::Prizes
