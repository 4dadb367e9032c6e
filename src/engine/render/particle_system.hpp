#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

// A short sprite effect. Play() starts an emission of `duration` seconds (game time): a burst at
// the start and `emissionRate` particles a second after it; each particle lives `startLifetime`
// seconds, flies out at `startSpeed` in a random direction within `spreadAngle` around the object's
// up, falls with `gravity`, and fades from `startColor` to `endColor` while its size goes from
// `startSize` to `startSize * endSizeFactor`. Particles live in the object's local space, so an
// effect placed under a moving object moves with it. Each particle is drawn as `sprite`
// ("Particles/Circle" or "Atlas/Particles/Circle"), its larger side `SizeOf` world units long,
// turned by its rotation and tinted by `ColorOf`. Effects draw their own random numbers so that
// they never shift the game's random sequence.
class ParticleSystem : public Renderer {
public:
    struct Particle {
        Vector2 position;  // local to the effect's object
        Vector2 velocity;
        float age = 0;
        float lifetime = 1;
        float rotation = 0;
    };

    float duration = 1;  // seconds of one cycle
    bool looping = false;
    bool playOnAwake = false;
    float startLifetime = 0.6f;  // seconds, each particle 0.75 to 1.25 times it
    float startSpeed = 2;        // units of the object's space per second, 0.5 to 1.5 times it
    float startSize = 0.3f;
    float endSizeFactor = 1;
    Color startColor = Color::white();
    Color endColor{1, 1, 1, 0};
    int burstCount = 10;     // particles
    float emissionRate = 0;  // particles per second
    int maxParticles = 100;
    float spreadAngle = 360;  // degrees around the object's up axis
    Vector2 gravity{};
    std::string sprite;

    void Serialize(FieldIO& io) override;
    void OnActivate() override;
    void OnFrame() override;

    void Play();
    void Stop();  // stops emitting; live particles finish
    void Clear();
    bool isPlaying() const { return playing_ || !particles_.empty(); }
    bool isEmitting() const { return playing_; }
    float time() const { return time_; }
    const std::vector<Particle>& particles() const { return particles_; }
    Color ColorOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;

    // Advances by dt seconds (the frame step calls it with the scaled frame time).
    void Simulate(float dt);

    void Draw(RenderContext& ctx) override;

private:
    void Emit(int count);
    float Next01();

    std::vector<Particle> particles_;
    bool playing_ = false;
    float time_ = 0;
    float emitDebt_ = 0;
    uint32_t rng_ = 0;
    std::shared_ptr<const Sprite> spriteCache_;
    std::string cachedName_;
};

}  // namespace engine
