#pragma once

#include "engine/base/random.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace Quorvel {

/// Lengths are in units of art, angles in degrees counter-clockwise from the right, times in seconds.
struct ParticleSettings {
    /// Each particle draws its own value from between the two.
    struct Range {
        float low = 0;
        float high = low;
    };
    enum class Shape { Box, Disc, Ring };

    /// Each particle takes one of these sprites and one of these colours. An empty sprite is a square.
    std::vector<Sprite> sprites = {Sprite()};
    std::vector<Color> colors = {WHITE};
    bool additive = false;

    /// Particles at each `Play`, and then in each second.
    int burst = 0;
    float rate = 0;
    /// For how long `rate` holds; 0 is until `Stop`.
    float duration = 0;
    bool playOnEnable = false;

    /// Where they are born, around the object's centre. With no size of its own the shape fills the object.
    Shape shape = Shape::Box;
    Vec2 shapeSize{0, 0};
    /// Particles stay where they were born when the object moves.
    bool trail = false;

    Range lifetime{1};
    Range speed{100};
    Range direction{0, 360};
    /// Flies away from the centre of the shape instead of in `direction`.
    bool outward = false;
    Vec2 gravity{0, 0};
    /// Slows the particles; at 3 they have lost most of their speed after half a second.
    float drag = 0;

    Range rotation{0, 360};
    Range spin{0};
    /// Degrees a second about its own x axis, as confetti and coins turn over.
    Range tumble{0};
    /// The width at birth, and the factor that it has reached at death.
    Range size{32};
    float endScale = 1;
    /// Multiplies the colour more and more, and wholly at death.
    Color endTint = WHITE;
    /// Shares of the lifetime.
    float fadeIn = 0.1f;
    float fadeOut = 0.4f;
};

/// Sparks, confetti and coins inside the interface. They let the pointer through, vanish when the object is
/// deactivated, and leave the game's random source alone.
///
///     parent.AddChild("Sparks").Add<Particles>(ParticleSettings{.sprites = {"kit/spark"}, .burst = 30});
class Particles : public Graphic {
public:
    explicit Particles(ParticleSettings settings = {});

    /// Changes show in particles that are born later, and some in living ones too.
    ParticleSettings& Settings() { return m_settings; }
    void SetStartLifetime(float seconds) { m_settings.lifetime = {seconds}; }
    float SimulationSpeed() const { return m_simulationSpeed; }
    void SetSimulationSpeed(float speed) { m_simulationSpeed = std::max(speed, 0.f); }

    /// Throws the burst and starts emitting; living particles fly on. It does nothing on an inactive object.
    void Play();
    /// Stops emitting; living particles finish.
    void Stop() { m_emitting = false; }
    /// Stops, and removes the living ones too.
    void Clear();
    void Emit(int count);
    bool IsEmitting() const { return m_emitting; }
    /// Emitting, or with particles still alive.
    bool IsPlaying() const { return m_emitting || !m_particles.empty(); }
    int Count() const { return int(m_particles.size()); }

    void Draw(const DrawContext& context) override;

private:
    /// What was drawn by lot at its birth. The rest follows from its age, and is worked out only for drawing.
    struct Particle {
        float age;
        float lifetime;
        Vec2 emitterInWorld;
        Vec2 start;
        Vec2 velocity;
        float rotation;
        float spin;
        float tumble;
        float size;
        std::uint16_t sprite;
        std::uint16_t color;
    };

    void OnEnable() override;
    void OnDisable() override { Clear(); }
    void Update() override;

    void Spawn(float age);
    Vec2 PointInShape();
    float Pick(ParticleSettings::Range range);

    ParticleSettings m_settings;
    Random m_random;
    std::vector<Particle> m_particles;
    float m_simulationSpeed = 1;
    float m_emittedFor = 0;
    float m_owed = 0;
    bool m_emitting = false;
};

} // namespace Quorvel
