#include "core/effects/flight.h"

#include "core/effects/effect_manager.h"
#include "core/services/the.h"
#include "engine/base/random.h"
#include "engine/scene/screen.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace Quorvel::Casino {
namespace {

// The places of a burst, as multiples of its radius.
const std::vector<Vec2> LAYOUT_0{
    {0, 0.5f},         {0.5f, 0.5f},     {0.5f, 0},         {0.5f, -0.5f},      {0, -0.5f},         {-0.5f, -0.5f},
    {-0.5f, 0},        {-0.5f, 0.5f},    {0.333f, 1},       {0.875f, 0.875f},   {1, 0.333f},        {1, -0.333f},
    {0.875f, -0.875f}, {0.333f, -1},     {-0.333f, -1},     {-0.875f, -0.875f}, {-1, -0.333f},      {-1, 0.333f},
    {-0.875f, 0.875f}, {-0.333f, 1},     {0, 1.425f},       {1.425f, 0},        {0, -1.425f},       {-1.425f, 0},
    {0.675f, 1.375f},  {1.375f, 0.675f}, {1.375f, -0.675f}, {0.675f, -1.375f},  {-0.675f, -1.375f}, {-1.375f, -0.675f},
    {-1.375f, 0.675f}, {-0.675f, 1.375f}};
const std::vector<Vec2> LAYOUT_1{{0.275f, 0.275f},   {0.275f, -0.275f},  {-0.275f, -0.275f}, {-0.275f, 0.275f},
                                 {0, 0.725f},        {0.675f, 0.675f},   {0.725f, 0},        {0.675f, -0.675f},
                                 {0, -0.725f},       {-0.675f, -0.675f}, {-0.725f, 0},       {-0.675f, 0.675f},
                                 {0.375f, 1.125f},   {1.075f, 1.075f},   {1.125f, 0.375f},   {1.125f, -0.375f},
                                 {1.075f, -1.075f},  {0.375f, -1.125f},  {-0.375f, -1.125f}, {-1.075f, -1.075f},
                                 {-1.125f, -0.375f}, {-1.125f, 0.375f},  {-1.075f, 1.075f},  {-0.375f, 1.125f},
                                 {0, 1.5f},          {1.5f, 0},          {0, -1.5f},         {-1.5f, 0}};

constexpr float MIN_RADIUS = 370;
constexpr float MAX_RADIUS = 430;
/// Canvas units for each unit of the radius, chosen so that the large burst just fills the screen.
constexpr float RADIUS_UNIT = 0.36f;
constexpr float SPRITE_SIDE = 80;
constexpr float INTRO_SCALE = 1.75f;

/// The four ways in which a coin turns over on its way.
struct Spin {
    Vec2 flip;
    float roll;
};
const std::array<Spin, 4> SPINS{{{{0, 360}, 0}, {{0, 720}, 40}, {{360, 0}, -25}, {{720, 0}, -50}}};

} // namespace

FlightEnd::FlightEnd(const Object& object) : m_place(PlaceOf(object)) {}

Flight& Flight::Launch(const Trackable& owner, FlightPlan plan) {
    plan.count = std::clamp(plan.count, 0, FlightPlan::MAX_COUNT);
    const auto build = [&](Object& canvas) -> Object& {
        return canvas.AddChild("Flight").Add<Flight>(owner, std::move(plan)).Owner();
    };
    return Instantiate(The::EffectManager().Owner(), build).Get<Flight>();
}

void Flight::Awake() {
    for (int id = 0; id < m_plan.count; ++id) {
        // Earlier ones are drawn over later ones.
        Object& sprite = Owner().AddChild("Sprite").SetAsFirstSibling();
        sprite.SetSize({SPRITE_SIDE, SPRITE_SIDE}).SetScale(m_plan.startScale).SetAlpha(0);
        sprite.Add<Image>(m_plan.sprite).SetFit(Image::Fit::Contain);
        m_legs.push_back({.sprite = sprite});
    }
    Screen::LayOut(*this, [this] { Place(); });
    StartRoutine(Run());
}

void Flight::Update() {
    if (m_launcher.IsCut()) Owner().Destroy();
}

Routine Flight::Run() {
    // 1. A spread flight first bursts its coins, one by one, into places drawn from one of two layouts.
    co_await EndOfFrame();
    if (m_plan.spread > 0) {
        std::vector<Vec2> free = Random::Stream("core").Range(0, 2) == 0 ? LAYOUT_0 : LAYOUT_1;
        for (int id = 0; id < m_plan.count; ++id) {
            const auto slot = free.begin() + Random::Stream("core").Range(0, int(free.size()));
            Burst(id, *slot);
            free.erase(slot);
            co_await Seconds(FlightPlan::COINS_DELAY);
        }
        co_await Seconds(FlightPlan::DURATION_INTRO - FlightPlan::COINS_DELAY);
    }
    // 2. Then they leave for their target one after another, and the flight is gone once the last has landed.
    for (int id = 0; id < m_plan.count; ++id) {
        Depart(id);
        co_await Seconds(m_plan.departureGap);
    }
    co_await Seconds(m_plan.transportDuration);
    Owner().Destroy();
}

void Flight::Burst(int id, Vec2 slot) {
    Leg& leg = m_legs[id];
    const Vec2 radius{Random::Stream("core").Range(MIN_RADIUS, MAX_RADIUS),
                      Random::Stream("core").Range(MIN_RADIUS, MAX_RADIUS)};
    leg.burst = slot * radius * (m_plan.spread * RADIUS_UNIT);
    const float scale = std::max(m_plan.startScale, std::min(m_plan.startScale * INTRO_SCALE, m_plan.endScale));
    TweenValue(*leg.sprite, 0, 1, FlightPlan::DURATION_INTRO, [this, &leg](float share) {
        leg.out = share;
        Place(leg);
    }).SetEase(Ease::OutCubic);
    TweenScale(*leg.sprite, scale, FlightPlan::DURATION_INTRO).SetEase(Ease::OutCubic);
    TweenAlpha(*leg.sprite, 1, FlightPlan::DURATION_INTRO).SetEase(Ease::Linear);
    Notify(m_plan.onBurst, id);
}

void Flight::Depart(int id) {
    Leg& leg = m_legs[id];
    Object& sprite = leg.sprite->SetAlpha(1);
    const float duration = m_plan.transportDuration;
    if (m_plan.spins) {
        const Spin& spin = SPINS[id % SPINS.size()];
        TweenValue(sprite, 0, 1, duration, [&sprite, spin](float u) {
            sprite.SetFlip(spin.flip * u).SetRotation(spin.roll * u);
        }).SetEase(Ease::Linear);
    }
    TweenScale(sprite, m_plan.endScale, duration).SetEase(m_plan.transportEase);
    TweenValue(sprite, 0, 1, duration,
               [this, &leg](float share) {
                   leg.away = share;
                   Place(leg);
               })
        .SetEase(m_plan.transportEase)
        .OnComplete(*this, [this, id] {
            m_legs[id].sprite->SetActive(false);
            Notify(m_plan.onLand, id);
        });
    Notify(m_plan.onDepart, id);
}

void Flight::Place() {
    for (const Leg& leg : m_legs) Place(leg);
}

void Flight::Place(const Leg& leg) {
    // The flight's own object stands on the start, so that a burst is measured in the units of its canvas at every
    // shape, as the sprites' sizes are.
    Owner().SetWorldPosition(m_plan.from());
    const Vec2 burst = leg.burst * leg.out;
    if (leg.away > 0)
        leg.sprite->SetWorldPosition(Lerp(Owner().ToWorld(burst), m_plan.to(), leg.away));
    else
        leg.sprite->SetLocalPosition(burst);
}

void Flight::Notify(const std::function<void(int)>& callback, int id) const {
    if (callback && m_launcher.IsAlive()) callback(id);
}

} // namespace Quorvel::Casino
