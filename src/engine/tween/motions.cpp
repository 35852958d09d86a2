/*
 * Builds the tweens that move, scale, turn, fade and colour things. Each function pairs a
 * property, held as a getter and a setter, with a motion and adds it to the current world's
 * runner. The start value is read in `Begin` rather than when the tween is made, and `Apply` then
 * writes the value for a given progress. Plain changes interpolate, courses compute their value
 * from start and progress, and paths follow a line by its length.
 */
#include "engine/scene/screen.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"

#include <optional>

namespace Quorvel {
namespace {

template <class T>
struct Property {
    std::function<T()> get;
    std::function<void(T)> set;
    Motion::Kind kind = Motion::Kind::Other;
};

// The closures hold the target by reference, so they may run only while it lives.
template <class T, class Target, class Result>
Property<T> Of(Target& target, T (Target::*get)() const, Result (Target::*set)(T)) {
    return {[&target, get] { return (target.*get)(); }, [&target, set](T value) { (target.*set)(value); }};
}

Property<Vec2> WorldPlace(Object& o) {
    return Of(o, &Object::WorldPosition, &Object::SetWorldPosition);
}
Property<Vec2> LocalPlace(Object& o) {
    Property<Vec2> place = Of(o, &Object::LocalPosition, &Object::SetLocalPosition);
    place.kind = Motion::Kind::LocalPlace;
    return place;
}
Property<Vec2> AnchoredPlace(Object& o) {
    return Of(o, &Object::AnchoredPosition, &Object::SetAnchoredPosition);
}
Property<Vec2> ScaleOf(Object& o) {
    // The types are spelled out to pick the setter that takes a `Vec2` and returns `Object&`.
    Property<Vec2> scale = Of<Vec2, Object, Object&>(o, &Object::Scale, &Object::SetScale);
    scale.kind = Motion::Kind::Scale;
    return scale;
}
Property<Vec2> SizeOf(Object& o) {
    return Of(o, &Object::Size, &Object::SetSize);
}
Property<float> RotationOf(Object& o) {
    return Of(o, &Object::Rotation, &Object::SetRotation);
}

/// From the property's value at the start to a given one.
template <class T>
class Change : public Motion {
public:
    // `m_from` only gets a placeholder here, until `Begin` reads the real start.
    Change(Property<T> property, T to) : m_property(std::move(property)), m_from(to), m_to(to) {}
    void Begin() override { m_from = m_property.get(); }
    void Apply(float progress) override { m_property.set(Lerp(m_from, m_to, progress)); }
    // Carries a move over into other coordinates: with scale 2 and offset 5, a way from 10 to 20
    // becomes one from 25 to 45. Without `start` only the goal is converted. Types other than
    // `Vec2` stay as they are.
    void Remap(Vec2 scale, Vec2 offset, bool start) override {
        if constexpr (std::is_same_v<T, Vec2>) {
            if (start) m_from = m_from * scale + offset;
            m_to = m_to * scale + offset;
        }
    }
    Kind Changes() const override { return m_property.kind; }

private:
    Property<T> m_property;
    T m_from;
    T m_to;
};

/// The same for one axis of a pair, leaving the other to whoever else moves it.
class AxisChange : public Motion {
public:
    AxisChange(Property<Vec2> property, int axis, float to) : m_property(std::move(property)), m_axis(axis), m_to(to) {}
    void Begin() override { m_from = m_property.get()[m_axis]; }
    void Apply(float progress) override {
        // Read afresh at each step, so that a tween of the other axis can run at the same time
        // without being overwritten.
        Vec2 value = m_property.get();
        value[m_axis] = Lerp(m_from, m_to, progress);
        m_property.set(value);
    }
    void Remap(Vec2 scale, Vec2 offset, bool start) override {
        if (start) m_from = m_from * scale[m_axis] + offset[m_axis];
        m_to = m_to * scale[m_axis] + offset[m_axis];
    }
    Kind Changes() const override { return m_property.kind; }

private:
    Property<Vec2> m_property;
    int m_axis;
    float m_from = 0;
    float m_to;
};

/// Any course that depends on the start value.
template <class T>
class Course : public Motion {
public:
    using Shape = std::function<T(T start, float progress)>;
    Course(Property<T> property, Shape shape) : m_property(std::move(property)), m_shape(std::move(shape)) {}
    void Begin() override { m_start = m_property.get(); }
    void Apply(float progress) override { m_property.set(m_shape(m_start, progress)); }

private:
    Property<T> m_property;
    Shape m_shape;
    T m_start{};
};

// `target` is what the runner is told the tween belongs to; the value itself goes wherever the
// property's setter puts it.
template <class T>
Tween Play(const Trackable& target, Property<T> property, T to, float seconds) {
    return World::Current().tweens.Add(target, seconds, std::make_unique<Change<T>>(std::move(property), to));
}

Tween PlayAxis(Object& target, Property<Vec2> property, int axis, float to, float seconds) {
    return World::Current().tweens.Add(target, seconds, std::make_unique<AxisChange>(std::move(property), axis, to));
}

template <class T>
Tween PlayCourse(Object& target, Property<T> property, float seconds, typename Course<T>::Shape shape) {
    return World::Current().tweens.Add(target, seconds,
                                       std::make_unique<Course<T>>(std::move(property), std::move(shape)));
}

// Position and scale are both `Vec2`, so this tag is what makes their punches different types.
enum class Punched { Position, Scale };

// Adds only a type of its own to the course, by which `PlayPunch` recognises earlier punches.
template <class T, Punched>
struct Punch : Course<T> {
    using Course<T>::Course;
};

template <Punched kind, class T>
Tween PlayPunch(Object& target, Property<T> property, T punch, float seconds, int vibrato, float elasticity) {
    // A punch that began in the middle of another would come to rest in the wrong place.
    TweenRunner& runner = World::Current().tweens;
    // Completing an earlier punch puts the property back at its rest value, which the new one then
    // reads as its start. Punches that have not begun are left alone, as they have read no start
    // yet.
    for (const Tween& earlier : runner.Matching([&target](const TweenState& tween) {
             return tween.target == &target && tween.begun && dynamic_cast<Punch<T, kind>*>(tween.motion.get());
         }))
        earlier.Complete();

    // Counts half waves: a vibrato of 10 over 0.5 seconds gives 5. With at least 2, there is a
    // swing to each side.
    const float swings = std::max(2.f, std::floor(float(vibrato) * seconds));
    auto shape = [=](T start, float u) {
        // The wave fades out linearly, and the division brings the first swing to full size: with
        // 5 swings, u = 0.1 gives 1 * 0.9 / 0.9 = 1. Swings backwards are scaled by the
        // elasticity, so 0 leaves only those forwards.
        const float wave = std::sin(PI * swings * u) * (1 - u) / (1 - 0.5f / swings);
        return u == 1 ? start : start + punch * (wave < 0 ? wave * Clamp01(elasticity) : wave);
    };
    return runner.Add(target, seconds, std::make_unique<Punch<T, kind>>(std::move(property), shape))
        .SetEase(Ease::Linear);
}

Tween PlayJump(Object& target, Property<Vec2> property, Vec2 to, float height, int jumps, float seconds) {
    auto shape = [=](Vec2 from, float u) {
        // The share of the current jump that is done. With 2 jumps, u = 0.25 gives 0.5, where the
        // parabola below reaches exactly `height`. Fewer than 1 jump counts as one.
        const float arc = u == 1 ? 0 : std::fmod(u * float(std::max(1, jumps)), 1.f);
        return Lerp(from, to, u) + Vec2{0, 4 * height * arc * (1 - arc)};
    };
    return PlayCourse(target, std::move(property), seconds, shape).SetEase(Ease::Linear);
}

/// Short straight pieces along a cubic curve through the points.
std::vector<Vec2> Smoothed(const std::vector<Vec2>& points) {
    constexpr int PIECES = 12;
    const int last = int(points.size()) - 1;
    std::vector<Vec2> line;
    for (int i = 0; i < last; ++i) {
        // At either end the missing neighbour is replaced by the end point itself.
        const Vec2 a = points[std::max(i - 1, 0)], b = points[i], c = points[i + 1], d = points[std::min(i + 2, last)];
        for (int piece = 0; piece < PIECES; ++piece) {
            const float t = float(piece) / PIECES;
            line.push_back(b +
                           0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
        }
    }
    // The pieces of a stretch stop short of its end, so the last point has to be added. This also
    // needs `points` not to be empty, which `Path::Begin` ensures by putting the start in first.
    line.push_back(points.back());
    return line;
}

// Goes along a line at a pace set by distance, so that unevenly spaced points don't change the
// speed.
class Path : public Motion {
public:
    Path(Property<Vec2> property, std::vector<Vec2> points, bool smooth)
        : m_property(std::move(property)), m_line(std::move(points)), m_smooth(smooth) {}

    void Begin() override {
        // The given points leave out the start. This call grows the line itself, so it is meant to
        // run once.
        m_line.insert(m_line.begin(), m_property.get());
        if (m_smooth) m_line = Smoothed(m_line);
        // Holds the way covered up to each point, so it has as many entries as the line and never
        // decreases.
        m_distances = {0};
        for (std::size_t i = 1; i < m_line.size(); ++i)
            m_distances.push_back(m_distances.back() + Distance(m_line[i - 1], m_line[i]));
    }

    void Apply(float progress) override {
        // Clamped, so an ease that overshoots waits at an end of the path instead of leaving it.
        const float distance = Clamp01(progress) * m_distances.back();
        // The first point strictly further on, so the division below is never by 0, even where
        // points coincide. With distances 0, 3 and 7, half way is 3.5: `next` is 2 and the share
        // 0.5 / 4 = 0.125. At the end, or on a path without length, no point is further and the
        // last one is used.
        const std::size_t next = std::ranges::upper_bound(m_distances, distance) - m_distances.begin();
        if (next == m_line.size()) return m_property.set(m_line.back());
        const float share = (distance - m_distances[next - 1]) / (m_distances[next] - m_distances[next - 1]);
        m_property.set(Lerp(m_line[next - 1], m_line[next], share));
    }

private:
    Property<Vec2> m_property;
    std::vector<Vec2> m_line;
    std::vector<float> m_distances;
    bool m_smooth;
};

} // namespace

Tween TweenWorldMove(Object& o, Vec2 to, float seconds) {
    return Play(o, WorldPlace(o), to, seconds);
}
Tween TweenWorldMoveX(Object& o, float to, float seconds) {
    return PlayAxis(o, WorldPlace(o), 0, to, seconds);
}
Tween TweenWorldMoveY(Object& o, float to, float seconds) {
    return PlayAxis(o, WorldPlace(o), 1, to, seconds);
}
Tween TweenLocalMove(Object& o, Vec2 to, float seconds) {
    return Play(o, LocalPlace(o), to, seconds);
}
Tween TweenLocalMoveX(Object& o, float to, float seconds) {
    return PlayAxis(o, LocalPlace(o), 0, to, seconds);
}
Tween TweenLocalMoveY(Object& o, float to, float seconds) {
    return PlayAxis(o, LocalPlace(o), 1, to, seconds);
}
Tween TweenAnchoredMove(Object& o, Vec2 to, float seconds) {
    return Play(o, AnchoredPlace(o), to, seconds);
}
Tween TweenAnchoredMoveX(Object& o, float to, float seconds) {
    return PlayAxis(o, AnchoredPlace(o), 0, to, seconds);
}
Tween TweenAnchoredMoveY(Object& o, float to, float seconds) {
    return PlayAxis(o, AnchoredPlace(o), 1, to, seconds);
}
Tween TweenScale(Object& o, Vec2 to, float seconds) {
    return Play(o, ScaleOf(o), to, seconds);
}
Tween TweenScale(Object& o, float to, float seconds) {
    return TweenScale(o, {to, to}, seconds);
}
Tween TweenScaleY(Object& o, float to, float seconds) {
    return PlayAxis(o, ScaleOf(o), 1, to, seconds);
}
Tween TweenSize(Object& o, Vec2 to, float seconds) {
    return Play(o, SizeOf(o), to, seconds);
}
Tween TweenWidth(Object& o, float to, float seconds) {
    return PlayAxis(o, SizeOf(o), 0, to, seconds);
}
Tween TweenHeight(Object& o, float to, float seconds) {
    return PlayAxis(o, SizeOf(o), 1, to, seconds);
}

Tween TweenRotation(Object& o, float toDegrees, float seconds) {
    return PlayCourse(o, RotationOf(o), seconds, [toDegrees](float from, float u) {
        // The last step sets the goal itself, since the wrapped way may end a full turn away from
        // it.
        return u == 1 ? toDegrees : from + (WrapDegrees(toDegrees - from + 180) - 180) * u;
    });
}

// Not wrapped, so 720 makes two full turns.
Tween TweenRotationBy(Object& o, float degrees, float seconds) {
    return PlayCourse(o, RotationOf(o), seconds, [degrees](float from, float u) { return from + degrees * u; });
}

Tween TweenFlip(Object& o, Vec2 toDegrees, float seconds) {
    return Play(o, Of(o, &Object::Flip, &Object::SetFlip), toDegrees, seconds);
}

Tween TweenAlpha(Object& o, float to, float seconds) {
    return Play(o, Of(o, &Object::Alpha, &Object::SetAlpha), to, seconds);
}

Tween TweenAlpha(Graphic& graphic, float to, float seconds) {
    return Play(graphic, Of(graphic, &Graphic::Alpha, &Graphic::SetAlpha), to, seconds);
}

Tween TweenColor(Graphic& graphic, Color to, float seconds) {
    return Play(graphic, Of(graphic, &Graphic::GetColor, &Graphic::SetColor), to, seconds);
}

// The constant getter makes `from` the start value. `owner` need not have anything to do with what
// `apply` changes.
Tween TweenValue(const Trackable& owner, float from, float to, float seconds, std::function<void(float)> apply) {
    return Play(owner, Property<float>{[from] { return from; }, std::move(apply)}, to, seconds);
}

// Both ends are asked again at each placement, so the object follows ends that move during the
// tween.
Tween TweenWorldMoveBetween(Object& o, std::function<Vec2()> from, std::function<Vec2()> to, float seconds) {
    // The way lives as long as the tween. A change of the screen's shape places the object on it again at once, as a
    // picture may be taken before the next step.
    struct Way : Trackable {
        Ref<Object> target;
        std::function<Vec2()> from, to;
        // Empty until the first step, so a change of shape before then does not move the object.
        std::optional<float> share;
        void Place() const {
            if (target && share) target->SetWorldPosition(Lerp(from(), to(), *share));
        }
    };
    auto way = std::make_shared<Way>();
    way->target = o;
    way->from = std::move(from);
    way->to = std::move(to);
    // Captures a plain reference, as a shared pointer here would let the connection keep the way
    // alive.
    Screen::Reshaped().Connect(*way, [&way = *way] { way.Place(); });
    return TweenValue(o, 0, 1, seconds, [way](float share) {
        way->share = share;
        way->Place();
    });
}

// Follows the object while it exists. Once it is gone, the point found by the latest call is
// given, or the one from the creation if there was none.
std::function<Vec2()> PointOf(const Object& object, Vec2 local) {
    return [at = Ref<const Object>(object), local, last = object.ToWorld(local)]() mutable {
        if (at) last = at->ToWorld(local);
        return last;
    };
}

std::function<Vec2()> PlaceOf(const Object& object) {
    return PointOf(object, {0, 0});
}

// Fixed at the moment of this call, unlike `PlaceOf`, which follows the object.
std::function<Vec2()> PlaceNow(const Object& target) {
    return [at = target.WorldPosition()] { return at; };
}

// Can overlap with a scale punch on the same object, as each kind only completes its own.
Tween TweenPunchPosition(Object& o, Vec2 punch, float seconds, int vibrato, float elasticity) {
    return PlayPunch<Punched::Position>(o, AnchoredPlace(o), punch, seconds, vibrato, elasticity);
}

Tween TweenPunchScale(Object& o, Vec2 punch, float seconds, int vibrato, float elasticity) {
    return PlayPunch<Punched::Scale>(o, ScaleOf(o), punch, seconds, vibrato, elasticity);
}

Tween TweenLocalJump(Object& o, Vec2 to, float height, int jumps, float seconds) {
    return PlayJump(o, LocalPlace(o), to, height, jumps, seconds);
}

// The path starts from wherever the object is when the tween begins, so `points` need not include
// that place.
Tween TweenLocalPath(Object& o, std::vector<Vec2> points, float seconds, bool smooth) {
    return World::Current().tweens.Add(o, seconds, std::make_unique<Path>(LocalPlace(o), std::move(points), smooth));
}

} // namespace Quorvel
