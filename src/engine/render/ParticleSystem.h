#pragma once

#include <memory>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Signal.h"
#include "engine/render/Renderer.h"

namespace Tarvok {

class Texture;
struct Material;
struct Sprite;

// A number that each particle draws for itself. In a template: one number, or [least, most].
struct Spread {
    float least = 0;
    float most = 0;

    float Pick() const;
};
void Read(const Source& source, Spread& spread);

// Circle and Fan lie in the node's x and y, as the interface does; Disc lies flat, in x and z. Particles leave a
// Circle, Disc or Sphere outwards, a Fan or Cone within `angle` of +y, and a Box along +y.
TARVOK_ENUM(EmitterShape, Circle, Fan, Disc, Sphere, Cone, Box)
// Camera: upright on the screen. Velocity: the picture's top leads. Ground: flat in the world's x and z.
TARVOK_ENUM(ParticleFacing, Camera, Velocity, Ground)
enum class Children { Include, Exclude };

// Emits, moves and draws particles, in the scene or on the interface. See docs/drawing.md for the fields.
class ParticleSystem final : public Renderer {
public:
    struct Burst {
        float time = 0;
        int count = 0;
        TARVOK_FIELDS(time, count)
    };

    // When it emits.
    bool playOnAwake = true;  // each time it is switched on
    bool loop = false;
    bool prewarm = false;
    float delay = 0;
    float duration = 1;
    float rate = 0;
    int burst = 0;  // at the start of each round
    std::vector<Burst> bursts;
    int maxParticles = 500;

    // Where.
    EmitterShape shape = EmitterShape::Circle;
    Spread radius;
    float angle = 25;
    Vec3 box{0};
    bool worldSpace = false;

    // How a particle starts.
    Spread lifetime{1, 1};
    Spread speed;
    Spread size{1, 1};
    Spread rotation;
    Spread spin;
    Spread flutter;
    Color startColor = kWhite;
    std::vector<Color> colors;

    // How it goes on.
    float gravity = 0;
    float drag = 0;
    Curve sizeOverLife = Curve::Constant(1);
    ColorGradient colorOverLife;

    // What it looks like.
    std::shared_ptr<Texture> texture;
    std::shared_ptr<Sprite> sprite;
    std::shared_ptr<Material> material;
    ParticleFacing facing = ParticleFacing::Camera;
    float stretch = 1;

    // It has finished emitting and its last particle has gone.
    Signal<> onStopped;

    // Starts emitting from the beginning; particles in the air stay. A looping system that is emitting just goes on.
    void Play(Children children = Children::Include);
    // Stops emitting; particles in the air live out their time.
    void Stop(Children children = Children::Include);
    bool IsPlaying() const { return m_emitting || !m_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }

    void Draw(Batcher& batcher) override;
    void Bind(Binder& binder) override;

private:
    friend class ParticleClock;

    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float size;
        float rotation;
        float spin;
        float flutter;
        float lifetime;
        float age = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    std::vector<ParticleSystem*> Family(Children children);
    void Begin();
    void Simulate(float seconds);
    void Move(float seconds);
    void EmitDue(float seconds);
    void Emit(int count);
    float Scale() const;

    std::vector<Particle> m_particles;
    bool m_emitting = false;
    bool m_ticking = false;
    float m_time = 0;  // into the round; negative during the delay
    float m_owed = 0;  // the fraction of a particle that the rate has yet to emit
};

}  // namespace Tarvok
