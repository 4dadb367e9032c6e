/*
 * Moves background fish and animates eyes and mouths, each component on its own timer fed by the
 * frame's delta time. A fish takes its direction from its own rotation, so a border turn or a new
 * random heading steers it from the next frame on. An eye blinks by two chained tweens, which the
 * scaling mouth reuses with another depth, while the sprite mouth swaps pictures without a tween.
 */
#include "game/arena/decor.hpp"

#include "engine/assets/component_registry.hpp"
#include "engine/assets/field_io.hpp"
#include "engine/engine.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/sprite_store.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/tween/ease.hpp"
#include "engine/tween/tween.hpp"
#include "game/arena/arena_mgr.hpp"
#include "game/core/object_util.hpp"

namespace game::arena {

FISH_REGISTER_COMPONENT(Decorate);
FISH_REGISTER_COMPONENT(Eye);
FISH_REGISTER_COMPONENT(MouseScale);
FISH_REGISTER_COMPONENT(Mouse);

// --- Decorate -----------------------------------------------------------------------------------

void Decorate::Serialize(engine::FieldIO& io) {
    io("speed", speed);
}

void Decorate::OnCreate() {
    for (const char* path : {"body", "tail/tail"}) {
        if (auto* r = core::ObjectUtil::FindChild<engine::SpriteRenderer>(this, path))
            r->sortingOrder = sortingOrder;
    }
}

void Decorate::OnActivate() {
    // With an interval of zero the first frame's Wander already passes its test, picks another
    // heading and draws the first real interval.
    wanderInterval = 0;
    RandomHeading();
}

void Decorate::RandomHeading() {
    transform()->SetLocalEulerAngles({0, 0, static_cast<float>(engine().random.Range(0, 360))});
}

void Decorate::Move(engine::Vector3 delta) {
    transform()->SetPosition(transform()->position() + delta);
}

void Decorate::Wander() {
    if (wanderTimer < wanderInterval) return;
    wanderTimer = 0;
    RandomHeading();
    wanderInterval = engine().random.Range(3.f, 8.f);
}

void Decorate::OnFrame() {
    const auto& arena = ArenaMgr::Instance();
    engine::Vector3 r = transform()->right();
    float d = r.x, c = r.y;
    float turn = 0;
    bool turned = false;
    for (int i = 0; i < transform()->childCount() && !turned; ++i) {
        engine::Vector3 p = transform()->GetChild(i)->position();
        // Turns only while heading outward, so a fish already swimming back in is left alone while
        // a part is still outside.
        if ((d > 0 && p.x > arena.halfWidth) || (d <= 0 && p.x <= -arena.halfWidth)) {
            turn = engine().random.Range(0, 2) == 0 ? 90.f : -90.f;
            // The flipped sign serves this frame's step only; the next frame reads the direction
            // from the rotated transform again.
            d = -d;
            turned = true;
        } else if ((c > 0 && p.y > arena.halfHeight) || (c <= 0 && p.y <= -arena.halfHeight)) {
            // At the top edge a heading of 30 degrees becomes -60 and points down; one of 120
            // becomes 30, still upward, and needs a second turn next frame.
            turn = c > 0 ? -90.f : 90.f;
            c = -c;
            turned = true;
        }
    }
    if (turned) {
        turnAngle = turn;
        engine::Vector3 e = transform()->localEulerAngles();
        e.z += turn;
        transform()->SetLocalEulerAngles(e);
    }
    Move(engine::Vector3(d, c, r.z) * speed * engine().time.deltaTime);
    wanderTimer += engine().time.deltaTime;
    Wander();
}

// --- Eye, MouseScale ----------------------------------------------------------------------------

void Eye::OnActivate() {
    blinkTimer = 0;
    blinkInterval = engine().random.Range(2.f, 8.f);
}

void Eye::OnFrame() {
    blinkTimer += engine().time.deltaTime;
    if (blinkTimer < blinkInterval) return;
    blinkTimer = 0;
    // Counted from the start of the blink: at least 2 seconds against the 0.5 of both phases, so a
    // blink is over before the next begins.
    blinkInterval = engine().random.Range(2.f, 8.f);
    engine::Handle<engine::Transform> t(transform());
    engine::Tweens(engine())
        .ScaleY(transform(), targetScale, kPhase)
        .SetEase(engine::Ease::InOutQuad)
        .OnComplete([t] {
            if (engine::Transform* tt = t.Get())
                engine::Tweens(*tt->gameObject()->engine())
                    .ScaleY(tt, 1.f, kPhase)
                    .SetEase(engine::Ease::InOutQuad);
        });
}

void MouseScale::OnActivate() {
    Eye::OnActivate();
    targetScale = 0.8f;
}

// --- Mouse --------------------------------------------------------------------------------------

void Mouse::Serialize(engine::FieldIO& io) {
    io("spArr", spArr);
    if (io.reading()) {
        sprites.clear();
        for (const auto& path : spArr) {
            auto s = engine::LoadSprite(engine(), path);
            if (!s) engine::LogError("Mouse: no sprite {0}", path);
            // A sprite that failed to load still takes its slot, so each index matches the path in
            // spArr.
            sprites.push_back(std::move(s));
        }
    }
}

void Mouse::OnCreate() {
    renderer = gameObject()->GetComponent<engine::SpriteRenderer>();
}

void Mouse::Show(int i) {
    // Stored before the check, so OnFrame's alternation goes on even when nothing can be drawn.
    index = i;
    engine::SpriteRenderer* r = renderer.Get();
    if (!r || i < 0 || i >= static_cast<int>(sprites.size()))
        return;  // fewer than two sprites: keep what shows
    r->SetSprite(sprites[static_cast<size_t>(i)]);
}

void Mouse::OnActivate() {
    timer = 0;
    Show(0);
}

void Mouse::OnFrame() {
    timer += engine().time.deltaTime;
    if (timer < kInterval) return;
    timer = 0;
    Show(1 - index);
}

}  // namespace game::arena
