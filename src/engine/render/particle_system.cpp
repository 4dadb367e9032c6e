/*
 * Simulates and draws a sprite particle effect. Play resets the state and emits the first burst;
 * after that OnFrame passes the frame time to Simulate, which ages, moves and drops particles
 * before it emits new ones. Draw only reads the particle list and asks SizeOf and ColorOf for each
 * particle's look at its current age. Random numbers come from a per-object generator whose seed
 * is taken from a counter shared by the effects.
 */
#include "engine/render/particle_system.hpp"

#include <algorithm>
#include <cmath>

#include "engine/assets/component_registry.hpp"
#include "engine/assets/field_io.hpp"
#include "engine/engine.hpp"
#include "engine/log/log.hpp"
#include "engine/render/sprite_store.hpp"
#include "engine/scene/transform.hpp"

namespace engine {

FISH_REGISTER_COMPONENT(ParticleSystem);

namespace {
uint32_t g_seedCounter = 0x9E3779B9u;
}

void ParticleSystem::Serialize(FieldIO& io) {
    Renderer::Serialize(io);
    io("duration", duration);
    io("looping", looping);
    io("playOnAwake", playOnAwake);
    io("startLifetime", startLifetime);
    io("startSpeed", startSpeed);
    io("startSize", startSize);
    io("endSizeFactor", endSizeFactor);
    io("startColor", startColor);
    io("endColor", endColor);
    io("burstCount", burstCount);
    io("emissionRate", emissionRate);
    io("maxParticles", maxParticles);
    io("spreadAngle", spreadAngle);
    io("gravity", gravity);
    io("sprite", sprite);
}

void ParticleSystem::OnActivate() {
    if (playOnAwake) Play();
}

float ParticleSystem::Next01() {
    if (rng_ == 0) {
        // Seeded on first use. A zero state would stay zero through the shifts, so the low bit is
        // forced on.
        g_seedCounter = g_seedCounter * 1664525u + 1013904223u;
        rng_ = g_seedCounter | 1u;
    }
    // xorshift32
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits fit a float exactly, so the result stays in 0 to just under 1.
    return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::Play() {
    particles_.clear();
    playing_ = true;
    time_ = 0;
    emitDebt_ = 0;
    Emit(burstCount);
}

void ParticleSystem::Stop() {
    playing_ = false;
}

void ParticleSystem::Clear() {
    particles_.clear();
}

// Stops early at maxParticles; a count of zero or less adds nothing. New particles start at the
// local origin with age 0.
void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        float angle = (Next01() - 0.5f) * spreadAngle;
        Vector2 dir = Rotate({0, 1}, angle);
        Particle p;
        p.velocity = dir * (startSpeed * (0.5f + Next01()));
        p.lifetime = std::max(0.01f, startLifetime * (0.75f + 0.5f * Next01()));
        p.rotation = Next01() * 360;
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    // Expired particles go before the emission below, which frees their room under maxParticles.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) return;
    time_ += dt;
    if (time_ >= duration) {
        if (looping) {
            // Keeps the overshoot, so cycles do not drift; the lower bound avoids a remainder by
            // zero.
            time_ = std::fmod(time_, std::max(duration, 0.001f));
            Emit(burstCount);
        } else {
            playing_ = false;
            return;
        }
    }
    // Carries fractions of a particle between steps: at 25 a second and dt 0.1, 2.5 emits 2 and
    // leaves 0.5.
    emitDebt_ += emissionRate * dt;
    int n = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(n);
    Emit(n);
}

void ParticleSystem::OnFrame() {
    Simulate(engine().time.deltaTime);
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    return Color::Lerp(startColor, endColor, p.lifetime > 0 ? p.age / p.lifetime : 1);
}

float ParticleSystem::SizeOf(const Particle& p) const {
    float t = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.f, 1.f) : 1;
    return startSize * (1 + (endSizeFactor - 1) * t);
}

}  // namespace engine

namespace engine {

void ParticleSystem::Draw(RenderContext& ctx) {
    if (particles_.empty() || sprite.empty()) return;
    if (cachedName_ != sprite) {
        // Stored before the load, so a missing sprite is logged once per name and not on each
        // draw.
        cachedName_ = sprite;
        spriteCache_ = LoadSprite(engine(), sprite);
        if (!spriteCache_) LogError("ParticleSystem on {0}: no sprite {1}", gameObject()->name(), sprite);
    }
    if (!spriteCache_) return;
    const Sprite& s = *spriteCache_;
    float side = std::max(s.size.x, s.size.y);
    if (side <= 0) return;
    Affine2 toScreen = ctx.worldToScreen * WorldMatrix(*transform());
    Affine2 centre = Affine2::Translate({-s.pivot.x * s.size.x, -s.pivot.y * s.size.y});
    for (const Particle& p : particles_) {
        // Scale from sprite pixels to local units: size 0.5 with a longer side of 50 gives 0.01.
        float k = SizeOf(p) / side;
        Color c = ColorOf(p);
        if (k <= 0 || c.a <= 0) continue;
        // Applies right to left: pivot to the origin, scale, turn, move to the particle, then to
        // the screen.
        Affine2 m = toScreen * Affine2::Translate(p.position) * Affine2::Rotate(p.rotation) *
                    Affine2::Scale({k, k}) * centre;
        ctx.list.AddSprite(s, m, c);
    }
}

}  // namespace engine
