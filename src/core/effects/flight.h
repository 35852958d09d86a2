#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/tween/ease.h"

namespace Quorvel::Casino {

/// One end of a flight: a world point found again whenever the flight moves, so that a flight keeps to the place it
/// left and the place it aims at when they move, as they do when the screen changes shape. An object's end is where it
/// stands, or where it last stood once it is gone; a point is the same at every shape.
class FlightEnd {
public:
    FlightEnd(Vec2 point) : m_place([point] { return point; }) {}
    FlightEnd(float x, float y) : FlightEnd(Vec2{x, y}) {}
    FlightEnd(const Object& object);
    FlightEnd(std::function<Vec2()> place) : m_place(std::move(place)) {}

    Vec2 operator()() const { return m_place(); }

private:
    std::function<Vec2()> m_place;
};

/// How a swarm of sprites travels: it bursts into a ring around one world point, then streams to another.
struct FlightPlan {
    static constexpr int MAX_COUNT = 28;
    static constexpr float SHIFT_BASIC = 1;
    static constexpr float SHIFT_BIG = 2.5f;
    static constexpr float DURATION_INTRO = 0.25f;
    static constexpr float COINS_DELAY = 0.025f;

    Sprite sprite;
    int count = 16;
    FlightEnd from{Vec2{0, 0}};
    FlightEnd to{Vec2{0, 0}};
    /// At scale 1 a sprite is about as large as a counter's icon.
    float startScale = 0.5f;
    float endScale = 1;
    /// The size of the ring. With 0 there is no burst, and each sprite appears as it leaves.
    float spread = SHIFT_BASIC;
    bool spins = true;
    float departureGap = 0.035f;
    float transportDuration = 0.6f;
    Ease transportEase = Ease::InCubic;

    // Each gets the sprite's number.
    std::function<void(int)> onBurst = {};
    std::function<void(int)> onDepart = {};
    std::function<void(int)> onLand = {};
};

/// One running flight, drawn over every screen. It removes itself when its last sprite has landed.
class Flight : public Component {
public:
    /// If the owner goes, the flight is cut short and no callback follows.
    static Flight& Launch(const Trackable& owner, FlightPlan plan);

    Flight(const Trackable& owner, FlightPlan plan) : m_launcher(owner.Life()), m_plan(std::move(plan)) {}

private:
    void Awake() override;
    void Update() override;

    /// Where a sprite is on its way, as a share of each leg. Its place follows from that and from both ends.
    struct Leg {
        Ref<Object> sprite;
        Vec2 burst{0, 0};
        float out = 0;
        float away = 0;
    };

    Routine Run();
    void Burst(int id, Vec2 slot);
    void Depart(int id);
    /// Every sprite where its shares put it between the ends as they stand now.
    void Place();
    void Place(const Leg& leg);
    void Notify(const std::function<void(int)>& callback, int id) const;

    Lifeline m_launcher;
    FlightPlan m_plan;
    std::vector<Leg> m_legs;
};

} // namespace Quorvel::Casino
