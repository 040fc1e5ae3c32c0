/*
 * Emits, moves and draws particles as quads. Begin starts a round and registers the system with
 * ParticleClock, whose Tick calls Simulate once a frame for as long as the system is playing and
 * emits onStopped when it ends. Simulate ages and moves the particles, then adds those that are
 * due. Particles are kept in world space or in the node's space, as worldSpace says, and Emit,
 * Move and Draw must agree on which of them has applied the node's scale and rotation.
 */
#include "engine/render/ParticleSystem.h"

#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Frame.h"
#include "engine/core/Random.h"
#include "engine/core/Run.h"
#include "engine/render/Batcher.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Binder.h"

namespace Tarvok {
namespace {

// In seconds. Also the least lifetime, which Draw divides by, and the margin that keeps late
// bursts inside the round. With rounds of length zero EmitDue would never finish a loop.
constexpr float kShortestRound = 0.01f;
constexpr float kPrewarmStep = 1.0f / 20;

float Chance(float from, float to) {
    return Random::Cosmetic().Range(from, to);
}

// Evenly over the directions within that many degrees of +y.
Vec3 DirectionNearUp(float degrees) {
    // Bands of equal height on a sphere have equal area, so an even height gives even directions.
    // 60 degrees picks heights from 0.5 to 1, and 180 from -1 to 1, the whole sphere.
    const float height = Chance(std::cos(glm::radians(degrees)), 1), turn = Chance(0, 2 * kPi);
    const float reach = std::sqrt(std::max(0.0f, 1 - height * height));
    return {reach * std::sin(turn), height, reach * std::cos(turn)};
}

Vec3 Direction(EmitterShape shape, float angle) {
    if (shape == EmitterShape::Box) return kUp;
    if (shape == EmitterShape::Sphere) return DirectionNearUp(180);
    if (shape == EmitterShape::Cone) return DirectionNearUp(angle);
    // Fan stays within `angle` to either side of up, so 30 spans 60 degrees. The others go all the
    // way round, Disc flat on the ground plane and the remaining shape upright.
    const float turn = shape == EmitterShape::Fan ? glm::radians(Chance(-angle, angle)) : Chance(0, 2 * kPi);
    return kRight * std::sin(turn) + (shape == EmitterShape::Disc ? kForward : kUp) * std::cos(turn);
}

}  // namespace

// Moves the systems that are playing; the others cost nothing.
class ParticleClock : public Object {
public:
    ParticleClock() {
        Frame::On(Phase::Animation, this, [this] { Tick(); });
    }

    void Watch(ParticleSystem& system) {
        // The flag keeps a system from being listed twice, which would move it twice in a frame.
        if (!std::exchange(system.m_ticking, true)) m_systems.emplace_back(&system);
    }

private:
    void Tick() {
        // The list is taken out first, because Watch, called below or from an onStopped handler,
        // adds to m_systems during the loop. What it adds moves from the next tick on.
        for (const Ref<ParticleSystem>& system : std::exchange(m_systems, {})) {
            if (!system) continue;
            // Cleared before anything else, so that Watch can list the system again now, or a
            // later Begin if it is not live.
            system->m_ticking = false;
            if (!system->IsLive()) continue;
            system->Simulate(Clock::DeltaTime());
            system->IsPlaying() ? Watch(*system) : system->onStopped.Emit();
        }
    }

    std::vector<Ref<ParticleSystem>> m_systems;
};

TARVOK_COMPONENT(ParticleSystem)

float Spread::Pick() const {
    return least == most ? least : Chance(least, most);
}

void Read(const Source& source, Spread& spread) {
    Vec2 ends;
    Read(source, ends);
    spread = {ends.x, ends.y};
}

void ParticleSystem::Play(Children children) {
    for (ParticleSystem* system : Family(children)) system->Begin();
}

void ParticleSystem::Stop(Children children) {
    // Particles already in the air live out their time; OnDisable is what removes them at once.
    for (ParticleSystem* system : Family(children)) system->m_emitting = false;
}

std::vector<ParticleSystem*> ParticleSystem::Family(Children children) {
    return children == Children::Include ? GetNode()->GetComponentsInChildren<ParticleSystem>() : std::vector{this};
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnAwake) Begin();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    m_emitting = false;
    m_particles.clear();
}

void ParticleSystem::Begin() {
    // A loop that is already emitting carries on undisturbed, while a system that does not loop
    // starts its round anew and keeps its present particles.
    if (!IsEnabled() || !GetNode()->IsActive() || (loop && m_emitting)) return;
    m_emitting = true;
    // Time below zero is the delay; the round proper starts at 0.
    m_time = -delay;
    m_owed = 0;
    // Runs through the delay and one longest lifetime at once, so the system appears as if it had
    // long been going. With no delay and lifetimes up to 2 seconds that is about 40 steps.
    if (loop && prewarm)
        for (float time = 0; time < delay + lifetime.most; time += kPrewarmStep) Simulate(kPrewarmStep);
    Run::Get<ParticleClock>().Watch(*this);
}

void ParticleSystem::Simulate(float seconds) {
    // Moving comes first, so new particles are first drawn where they were emitted, at age 0.
    Move(seconds);
    if (m_emitting) EmitDue(seconds);
}

void ParticleSystem::Move(float seconds) {
    // Local particles need the world's down in the node's axes, and Draw scales them later. World
    // particles are not scaled in Draw, so the scale goes in here.
    const Vec3 down = worldSpace ? -kUp * Scale() : glm::conjugate(GetNode()->Rotation()) * -kUp;
    // Exponential, so that drag takes the same share of speed over a second however many frames it
    // is cut into.
    const float slowing = std::exp(-drag * seconds);
    for (Particle& particle : m_particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + down * (gravity * seconds)) * slowing;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

// Covers the stretch of time from `from` to `to`, cut at the end of a round. With rounds of 1
// second, a step from 0.9 to 1.1 first handles 0.9 to 1, then 0 to 0.1 of the next round if the
// system loops.
void ParticleSystem::EmitDue(float seconds) {
    const float round = std::max(duration, kShortestRound);
    float from = m_time;
    m_time += seconds;
    while (m_emitting) {
        const float to = std::min(m_time, round);
        // The start of the stretch counts and its end does not, so a moment on the border of two
        // steps fires once.
        if (from <= 0 && to > 0) Emit(burst);
        // A burst set at or after the round's end is pulled back just inside it: in a round of 1
        // second, one at 1 fires at 0.99.
        for (const Burst& later : bursts)
            if (const float time = std::min(later.time, round - kShortestRound); from <= time && to > time)
                Emit(later.count);
        // Only time after 0 counts, so nothing accrues during the delay. At a rate of 10, steps of
        // 0.05 seconds owe 0.5 each and emit one particle every second step.
        m_owed += rate * std::max(0.0f, to - std::max(from, 0.0f));
        Emit(Saturate<int>(m_owed));
        // Keeps just the fraction. Particles that Emit turned away at maxParticles are not made up
        // for later.
        m_owed -= std::floor(m_owed);
        if (m_time < round) return;
        m_emitting = loop;
        m_time -= round;
        from = 0;
    }
}

void ParticleSystem::Emit(int count) {
    // A count of zero or less, or a full system, emits nothing.
    for (count = std::min(count, maxParticles - ParticleCount()); count > 0; --count) {
        const Vec3 direction = Direction(shape, angle);
        const Vec3 inBox{Chance(-0.5f, 0.5f), Chance(-0.5f, 0.5f), Chance(-0.5f, 0.5f)};
        const Color shade =
            colors.empty() ? kWhite : colors[Random::Cosmetic().Range(0, static_cast<int>(colors.size()))];
        Particle particle{.position = direction * radius.Pick() + box * inBox,
                          .velocity = direction * speed.Pick(),
                          .color = startColor * shade,
                          .size = size.Pick(),
                          .rotation = rotation.Pick(),
                          .spin = spin.Pick(),
                          .flutter = flutter.Pick(),
                          .lifetime = std::max(lifetime.Pick(), kShortestRound)};
        // Placed in the world once, at birth, so the particles stay behind when the node moves on.
        // Local ones follow the node, as Draw applies its transform each time.
        if (worldSpace) {
            particle.position = GetNode()->TransformPoint(particle.position);
            particle.velocity = GetNode()->Rotation() * particle.velocity * Scale();
            particle.size *= Scale();
        }
        m_particles.push_back(particle);
    }
}

float ParticleSystem::Scale() const {
    // Measured on the x axis alone, so it stands for the whole node only if the scale is even.
    return glm::length(Vec3(GetNode()->WorldMatrix()[0]));
}

void ParticleSystem::Draw(Batcher& batcher) {
    if (m_particles.empty() || (sprite && sprite->missing)) return;
    const Quat eye = batcher.GetCamera().GetNode()->Rotation();
    const Vec3 right = facing == ParticleFacing::Ground ? kRight : eye * kRight;
    const Vec3 up = facing == ParticleFacing::Ground ? kForward : eye * kUp;
    // Emit has already put the scale into world particles; applying it again would count it twice.
    const float scale = worldSpace ? 1 : Scale();
    const glm::mat3 turn = worldSpace ? glm::mat3(1) : glm::mat3_cast(GetNode()->Rotation()) * scale;
    const Vec3 origin = worldSpace ? Vec3(0) : GetNode()->Position();
    const Rect uv = sprite ? sprite->uv : Rect{{0, 0}, {1, 1}};

    std::vector<Vertex> vertices;
    vertices.reserve(m_particles.size() * 4);
    for (const Particle& particle : m_particles) {
        float tilt = glm::radians(particle.rotation + particle.spin * particle.age);
        // Turns the quad's up towards the heading as the camera sees it. A heading straight to the
        // right gives -90 degrees, which makes `along` point right.
        if (const Vec3 heading = turn * particle.velocity; facing == ParticleFacing::Velocity)
            tilt += std::atan2(-glm::dot(heading, right), glm::dot(heading, up));
        const float life = particle.age / particle.lifetime;
        const float half = particle.size * sizeOverLife.Evaluate(life) * scale / 2;
        // Narrows and mirrors the quad as if it were turning about its long axis: a flutter of 90
        // is edge-on after 1 second and reversed after 2.
        const float flip = std::cos(glm::radians(particle.flutter * particle.age));
        const Vec3 across = (right * std::cos(tilt) + up * std::sin(tilt)) * (half * flip);
        // Only the length is stretched, so with Velocity facing it makes streaks along the flight.
        const Vec3 along = (up * std::cos(tilt) - right * std::sin(tilt)) * (half * stretch);
        const Vec3 center = origin + turn * particle.position;
        const Color color = particle.color * colorOverLife.Evaluate(life);
        vertices.push_back({center - across - along, uv.min, color});
        vertices.push_back({center - across + along, {uv.min.x, uv.max.y}, color});
        vertices.push_back({center + across + along, uv.max, color});
        vertices.push_back({center + across - along, {uv.max.x, uv.min.y}, color});
    }
    batcher.AddQuads({sprite ? sprite->texture.get() : texture.get(), material.get()}, vertices);
}

void ParticleSystem::Bind(Binder& binder) {
    Renderer::Bind(binder);
    TARVOK_BIND(binder, playOnAwake, loop, prewarm, delay, duration, rate, burst, bursts, maxParticles);
    TARVOK_BIND(binder, shape, radius, angle, box, worldSpace);
    TARVOK_BIND(binder, lifetime, speed, size, rotation, spin, flutter, startColor, colors);
    TARVOK_BIND(binder, gravity, drag, sizeOverLife, colorOverLife);
    TARVOK_BIND(binder, texture, sprite, material, facing, stretch);
}

}  // namespace Tarvok
