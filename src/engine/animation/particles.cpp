/*
 * Emits, ages and draws short-lived sprites around the owner's centre. Play throws the burst and
 * opens the emission, Update ages the living, spawns what the rate owes and removes the dead, and
 * Spawn draws each particle's values by lot. Positions are not stored from frame to frame: Draw
 * works them out from the birth values and the age.
 */
#include "engine/animation/particles.h"

#include "engine/render/painter.h"
#include "engine/scene/time.h"

namespace Quorvel {
namespace {

constexpr std::size_t MAX_PARTICLES = 1000;

// One generator with a fixed seed deals out the seeds, so emitters differ from each other but
// repeat from run to run if they are created in the same order.
std::uint64_t NextSeed() {
    static Random seeds(1);
    return seeds.Next();
}

// Solves the motion in closed form, so the result does not depend on the frame rate. With drag the
// velocity approaches gravity / drag: a speed of 100 with drag 2 and no gravity covers about 43
// units in the first second, and 50 in the end.
Vec2 Travelled(Vec2 velocity, const ParticleSettings& settings, float age) {
    if (settings.drag <= 0) return (velocity + settings.gravity * (age / 2)) * age;
    const Vec2 finalVelocity = settings.gravity / settings.drag;
    return finalVelocity * age + (velocity - finalVelocity) * (-std::expm1(-settings.drag * age) / settings.drag);
}

float Fade(float share, float length) {
    // A length of 0 means no fade. With a fadeOut of 0.4, a particle at 0.8 of its life has 0.2 /
    // 0.4, half its opacity.
    return length > 0 ? Clamp01(share / length) : 1;
}

} // namespace

Particles::Particles(ParticleSettings settings)
    : Graphic(false), m_settings(std::move(settings)), m_random(NextSeed()) {}

void Particles::Play() {
    if (!Owner().IsActiveInHierarchy()) return;
    m_emitting = m_settings.rate > 0;
    m_emittedFor = 0;
    Emit(m_settings.burst);
}

void Particles::Clear() {
    Stop();
    m_particles.clear();
}

void Particles::Emit(int count) {
    if (!Owner().IsActiveInHierarchy()) return;
    for (int i = 0; i < count; ++i) Spawn(0);
}

void Particles::Draw(const DrawContext& context) {
    const ParticleSettings& settings = m_settings;
    // The sprite and colour are picked modulo these sizes, which must not be 0.
    if (settings.sprites.empty() || settings.colors.empty()) return;
    const Affine toWorld = context.toWorld * Affine::From(context.rect.Center(), 0, Vec2(context.artScale));
    for (const Particle& particle : m_particles) {
        const float life = particle.age / particle.lifetime;
        const float width = particle.size * Lerp(1.f, settings.endScale, life);
        const Vec2 position = particle.start + Travelled(particle.velocity, settings, particle.age);
        // Turning over is shown by squeezing the height: at a tumble of 360 the particle is
        // edge-on after 0.25 s, then mirrored.
        const Vec2 scale{width, width * std::cos(Radians(particle.tumble * particle.age))};
        Affine transform = toWorld * Affine::From(position, particle.rotation + particle.spin * particle.age, scale);
        // Takes back the object's own movement since the birth: born with the object at x 100 and
        // drawn with it at 160, the particle shifts by -60.
        if (settings.trail) transform.origin += particle.emitterInWorld - context.toWorld.origin;

        Color color = settings.colors[particle.color % settings.colors.size()] * GetColor();
        color = color * Lerp(WHITE, settings.endTint, life);
        color.a *= context.alpha * Fade(life, settings.fadeIn) * Fade(1 - life, settings.fadeOut);
        const Sprite& sprite = settings.sprites[particle.sprite % settings.sprites.size()];
        const Vec2 half{0.5f, sprite ? 0.5f * sprite.Size().y / sprite.Size().x : 0.5f};
        context.painter.DrawSprite(sprite, transform, {-half, half}, color,
                                   settings.additive ? Blend::Additive : Blend::Normal);
    }
}

void Particles::OnEnable() {
    if (m_settings.playOnEnable) Play();
}

void Particles::Update() {
    if (!IsPlaying()) return;
    const float step = Time::Delta() * m_simulationSpeed;
    // Comes before spawning, because newborn particles already get their share of this frame as
    // their starting age.
    for (Particle& particle : m_particles) particle.age += step;
    if (m_emitting) {
        const bool limited = m_settings.duration > 0;
        // Only the part of the step inside the duration counts. At a rate of 100, a step of 0.025
        // s owes 2.5 particles: two are born, aged 0.015 and 0.005 s, and the half stays owed.
        m_owed += m_settings.rate * (limited ? std::min(step, m_settings.duration - m_emittedFor) : step);
        // Each is as old as if it had been born between the frames, which keeps a stream even.
        while (m_owed >= 1) Spawn(--m_owed / m_settings.rate);
        m_emittedFor += step;
        if (limited && m_emittedFor >= m_settings.duration) Stop();
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void Particles::Spawn(float age) {
    const float lifetime = Pick(m_settings.lifetime);
    // Draw divides by the lifetime, so a particle without one is not born; above the limit new
    // ones are dropped silently.
    if (m_particles.size() >= MAX_PARTICLES || lifetime <= 0) return;
    const Vec2 start = PointInShape();
    // A point exactly at the centre has no outward heading and takes one from `direction`.
    const bool outward = m_settings.outward && Length(start) > 0;
    const Vec2 heading = outward ? start / Length(start) : Direction(Pick(m_settings.direction));
    m_particles.push_back({age, lifetime, m_settings.trail ? Owner().WorldPosition() : Vec2(0), start,
                           heading * Pick(m_settings.speed), Pick(m_settings.rotation), Pick(m_settings.spin),
                           Pick(m_settings.tumble), Pick(m_settings.size), std::uint16_t(m_random.Next()),
                           std::uint16_t(m_random.Next())});
}

Vec2 Particles::PointInShape() {
    using Shape = ParticleSettings::Shape;
    const Vec2 size = m_settings.shapeSize == Vec2(0) ? Owner().Size() / Owner().ArtScale() : m_settings.shapeSize;
    if (m_settings.shape == Shape::Box) return Vec2{m_random.Value() - 0.5f, m_random.Value() - 0.5f} * size;
    // The square root spreads points evenly over the area: a quarter of them land within half the
    // radius, which encloses a quarter of the disc.
    const float radius = m_settings.shape == Shape::Ring ? 0.5f : 0.5f * std::sqrt(m_random.Value());
    return Direction(360 * m_random.Value()) * radius * size;
}

float Particles::Pick(ParticleSettings::Range range) {
    return Lerp(range.low, range.high, m_random.Value());
}

} // namespace Quorvel
