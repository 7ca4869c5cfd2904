#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Node.h"

namespace Engine {

class Sprite;

// A small particle effect: sparkles that fly out from the node's centre,
// turn, shrink and fade. It can burst once or keep emitting until stopped.
class ParticleBurst : public Node {
public:
    explicit ParticleBurst(std::string name = "Particles");

    void SetSprite(const std::string& resourcePath);
    // Emits `burstCount` at once, and keeps emitting `ratePerSecond` while looping.
    void Play();
    void Stop(bool clear = false);
    bool IsPlaying() const { return playing_; }
    size_t LiveCount() const { return particles_.size(); }

    int burstCount = 24;
    float ratePerSecond = 0;
    bool looping = false;
    float lifetime = 1.0f;
    float speedMin = 200, speedMax = 500;
    float sizeMin = 24, sizeMax = 56;
    float gravity = -300;
    float spawnRadius = 0;
    Color startColor = Color::White();
    Color endColor{1, 1, 1, 0};

    void Update(float deltaSeconds) override;
    void Draw(Renderer& renderer, const Affine& toCanvas, float alpha) override;

private:
    struct Particle {
        Vec2 position, velocity;
        float age, life, size, spin, angle;
    };
    void Emit(int count);

    std::shared_ptr<Sprite> sprite_;
    std::vector<Particle> particles_;
    bool playing_ = false;
    float emitCarry_ = 0;
};

}  // namespace Engine
