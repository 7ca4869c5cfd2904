/*
 * Simulates and draws short-lived square particles in the node's own space. Play() emits a burst,
 * Update() adds looping emission, moves and ages the particles and drops the expired ones, and
 * Draw() sends the survivors as one triangle list. Stop() ends emission, but live particles run
 * out their time unless it is told to clear them.
 */
#include "engine/scene/ParticleBurst.h"

#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/time/Random.h"

namespace Engine {

ParticleBurst::ParticleBurst(std::string name) : Node(std::move(name)) { sizeDelta = {10, 10}; }

void ParticleBurst::SetSprite(const std::string& resourcePath) { sprite_ = SpriteLibrary::Instance().Get(resourcePath); }

void ParticleBurst::Play() {
    playing_ = true;
    emitCarry_ = 0;
    Emit(burstCount);
}

void ParticleBurst::Stop(bool clear) {
    playing_ = false;
    if (clear) particles_.clear();
}

void ParticleBurst::Emit(int count) {
    auto& random = Random::Instance();
    for (int i = 0; i < count; ++i) {
        const float angle = random.Range(0.0f, 6.2831853f);
        const float speed = random.Range(speedMin, speedMax);
        // Offset and velocity share one angle, so a particle starts out straight away from the
        // centre.
        const float r = spawnRadius * random.Value();
        particles_.push_back({{std::cos(angle) * r, std::sin(angle) * r},
                              {std::cos(angle) * speed, std::sin(angle) * speed},
                              0,
                              lifetime * random.Range(0.7f, 1.0f),
                              random.Range(sizeMin, sizeMax),
                              random.Range(-180.0f, 180.0f),
                              random.Range(0.0f, 360.0f)});
    }
}

void ParticleBurst::Update(float dt) {
    if (playing_ && looping && ratePerSecond > 0) {
        // The fraction of a particle left over is carried to the next frame: at 50 per second and
        // 0.016 s, 0.8 emits none, then 1.6 emits one and keeps 0.6.
        emitCarry_ += ratePerSecond * dt;
        const int whole = static_cast<int>(emitCarry_);
        emitCarry_ -= whole;
        Emit(whole);
    }
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity.y += gravity * dt;
        p.position += p.velocity * dt;
        p.angle += p.spin * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    // A single burst counts as playing until its last particle is gone.
    if (playing_ && !looping && particles_.empty()) playing_ = false;
}

void ParticleBurst::Draw(Renderer& renderer, const Affine& toCanvas, float alpha) {
    if (particles_.empty()) return;
    std::vector<DrawVertex> vertices;
    vertices.reserve(particles_.size() * 6);
    for (const auto& p : particles_) {
        const float t = p.age / p.life;
        Color c = startColor + (endColor - startColor) * t;
        c.a *= alpha;
        // Shrinks towards half size over the life: size 40 gives a half-width of 20 at birth and
        // nears 10 at the end.
        const float half = p.size * (1 - 0.5f * t) / 2;
        const Affine m = toCanvas * Affine::Translation(p.position) * Affine::Rotation(p.angle);
        const DrawVertex bl{m.Apply({-half, -half}), {0, 1}, c}, br{m.Apply({half, -half}), {1, 1}, c},
            tr{m.Apply({half, half}), {1, 0}, c}, tl{m.Apply({-half, half}), {0, 0}, c};
        vertices.insert(vertices.end(), {bl, br, tr, bl, tr, tl});
    }
    renderer.DrawTriangles(vertices, sprite_.get());
}

}  // namespace Engine
