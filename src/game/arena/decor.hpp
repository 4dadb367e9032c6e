#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

namespace engine {
struct Sprite;
class SpriteRenderer;
struct Vector3;
}  // namespace engine

namespace game::arena {

// A background fish of the home screen and the match: swims along its right axis, turns a right
// angle when one of its parts crosses the arena border, and takes a new random heading every
// 3 to 8 seconds. It swims in every state.
class Decorate : public engine::Component {
public:
    static constexpr int kSortingOrder = -6;

    float speed = 2;  // world units per second
    int sortingOrder = kSortingOrder;
    float wanderTimer = 0;
    float wanderInterval = 0;
    float turnAngle = 0;

    void RandomHeading();
    void Move(engine::Vector3 delta);
    void Wander();

    void Serialize(engine::FieldIO& io) override;
    void OnCreate() override;
    void OnActivate() override;
    void OnFrame() override;
};

// A blinking eye: every 2 to 8 seconds it squeezes its height to `targetScale` and back, a quarter
// second each way.
class Eye : public engine::Component {
public:
    static constexpr float kPhase = 0.25f;  // seconds of game time each way

    float blinkTimer = 0;
    float blinkInterval = 0;
    float targetScale = 0;

    void OnActivate() override;
    void OnFrame() override;
};

// A mouth that opens and closes like a blink, but only down to 0.8 of its height.
class MouseScale : public Eye {
public:
    void OnActivate() override;
};

// A mouth that swaps between two sprites every quarter second.
class Mouse : public engine::Component {
public:
    static constexpr float kInterval = 0.25f;  // seconds of game time between two swaps

    // The two sprites, by path ("Atlas/Env/eye"), as the scene gives them.
    std::vector<std::string> spArr;
    std::vector<std::shared_ptr<const engine::Sprite>> sprites;
    engine::Handle<engine::SpriteRenderer> renderer;
    float timer = 0;
    int index = 0;

    void Serialize(engine::FieldIO& io) override;
    void OnCreate() override;
    void OnActivate() override;
    void OnFrame() override;

private:
    void Show(int i);
};

}  // namespace game::arena
