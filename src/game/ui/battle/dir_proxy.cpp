/*
 * Shows arrows at the screen edge for nearby fish. OnCreate measures the edge rectangle, ShowNear
 * events lead to Refresh, and PlaceArrow turns an arrow and pushes its icon out to that rectangle.
 * The widget owns its arrows in one list, which Reset cleans and hides on each activation.
 */
#include "game/ui/battle/dir_proxy.hpp"

#include <cmath>

#include "engine/assets/component_registry.hpp"
#include "engine/engine.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/arena/arena_mgr.hpp"
#include "game/core/event_mgr.hpp"
#include "game/core/object_util.hpp"
#include "game/ui/battle/dir_refresh.hpp"

namespace game::ui {

FISH_REGISTER_COMPONENT(DirProxy);

using core::EventMgr;
using core::GameEvent;

namespace {

constexpr float kPi = 3.1415927f;

float Sin(float degrees) {
    return std::sin(degrees * kPi / 180);
}

}  // namespace

void DirProxy::OnCreate() {
    arrowTemplate = core::ObjectUtil::FindChild<engine::GameObject>(this, "imgDir");
    arrowParent = transform();
    if (auto* t = arrowTemplate.Get()) t->SetActive(false);
    const auto& device = engine().platform.device;
    const float w = static_cast<float>(device.screenWidth), h = static_cast<float>(device.screenHeight);
    // Scales the screen to a width of 750 units: 1500 by 3000 pixels gives k = 0.5 and half sizes
    // of 375 and 750 before the margin. A zero width falls back to 1 to avoid the division.
    const float k = w > 0 ? 750 / w : 1;
    halfWidth = w * k * 0.5f - kEdgeMargin;
    halfHeight = k * h * 0.5f - kEdgeMargin;
}

void DirProxy::OnActivate() {
    Reset();
    EventMgr::AddListener<GameEvent::ShowNear>(this, &DirProxy::OnShowNear);
    listening_ = true;
}

void DirProxy::OnDeactivate() {
    if (!listening_) return;
    EventMgr::RemoveListener<GameEvent::ShowNear>(this, &DirProxy::OnShowNear);
    listening_ = false;
}

void DirProxy::OnDestroy() {
    // The qualified call runs this class's version even when a derived class overrides
    // OnDeactivate.
    DirProxy::OnDeactivate();
}

void DirProxy::OnShowNear(const core::events::ShowNear& args) {
    Refresh(args.nearFish);
}

engine::GameObject* DirProxy::CopyTemplate() {
    engine::GameObject* original = arrowTemplate.Get();
    if (!original) return nullptr;
    return engine().Instantiate(original, arrowParent.Get());
}

// The list owns the arrow. The returned pointer survives growth of the list, but not the removal
// of its arrow in DropGone.
DirArrowItem* DirProxy::Keep(std::unique_ptr<DirArrowItem> arrow) {
    arrows.push_back(std::move(arrow));
    return arrows.back().get();
}

DirArrowItem* DirProxy::CreateArrow(arena::BasePlayer* fish) {
    return Keep(std::make_unique<DirArrowItem>(CopyTemplate(), fish));
}

void DirProxy::Refresh(const std::vector<arena::NearFishInfo>& list) {
    RefreshArrows(
        *this, list, [](const arena::NearFishInfo& e) { return e.fish.Get(); },
        [](const DirArrowItem& a) { return a.fish.Get(); },
        [this](const arena::NearFishInfo& e) { return CreateArrow(e.fish.Get()); });
}

// Distance from the centre to the rectangle along angle a, in degrees from straight up; the sign
// does not matter. With W 300 and H 400 the corner lies at about 36.9 degrees, where both formulas
// give 500; 0 gives 400 and 90 gives 300.
float DirProxy::EdgeDistance(float a) const {
    const float W = halfWidth, H = halfHeight, c = std::fabs(a);
    // The top edge ends at the rectangle's corner, whatever the screen's shape: a fixed band
    // limit would put the icon beyond the corner, off a tall screen.
    const float corner = H > 0 ? std::atan2(W, H) * 180 / kPi : 30;
    float r;
    if (c <= corner) {
        r = H / Sin(90 - c);
    } else if (c <= 90) {
        r = W / Sin(c);
    } else if (c <= 180 - corner) {
        r = W / std::cos((c - 90) * kPi / 180);
    } else if (c <= 180) {
        r = H / Sin(c - 90);
    } else {
        r = H;
    }
    if (a == 0 || c >= 180) r = H;
    return std::fabs(r);
}

void DirProxy::PlaceArrow(DirArrowItem& arrow, float a) const {
    // Turned clockwise by a in the plane, so the arrow's up points at (sin a, cos a) and nothing
    // under it is mirrored; the name is turned back so it stays upright.
    if (auto* rt = arrow.rectTrans.Get()) rt->transform()->SetLocalEulerAngles({0, 0, -a});
    if (auto* name = arrow.nameText.Get()) name->transform()->SetLocalEulerAngles({0, 0, a});
    // The icon sits under the turned root, so changing its y alone moves it along the arrow's
    // direction.
    if (auto* icon = arrow.iconRect.Get())
        icon->SetAnchoredPosition({icon->anchoredPosition().x, EdgeDistance(a)});
}

void DirProxy::Reset() {
    // Goes first, so that arrows whose target is gone are removed rather than hidden and kept.
    DropGone();
    for (auto& a : arrows) a->Hide();
}

void DirProxy::DropGone() {
    std::erase_if(arrows, [this](const std::unique_ptr<DirArrowItem>& a) {
        if (a->TargetAlive()) return false;
        // The arrow refers to its scene copy through a handle, so the copy is destroyed here
        // before the entry is erased; otherwise it would stay in the scene.
        if (auto* go = a->root.Get()) engine().Destroy(go);
        return true;
    });
}

}  // namespace game::ui
