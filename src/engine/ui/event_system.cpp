/*
 * Turns the frame's pointer events into handler calls on UI objects. In the input phase Run syncs
 * the canvases, drops stale hover and selection, then passes each event to HandleEvent, which
 * finds the topmost object and updates hover, press, drag and selection. Deliver hands each
 * handler the same data_ record, so its fields must be set before the call. State that lasts
 * between events is kept in handles, because a callback may destroy the objects involved.
 */
#include "engine/ui/event_system.hpp"

#include <algorithm>

#include "engine/engine.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/selectable.hpp"

namespace engine::ui {

FISH_REGISTER_SERVICE(EventSystem);

EventSystem* CurrentEventSystem() {
    Engine* e = Engine::Current();
    return e ? e->Get<EventSystem>() : nullptr;
}

bool EventSystem::pressedThisFrame() const {
    return engine_.input.pressedThisFrame();
}
bool EventSystem::releasedThisFrame() const {
    return engine_.input.releasedThisFrame();
}

namespace {
std::vector<PointerHandler*> HandlersOf(GameObject* g, PointerEventKind kind) {
    std::vector<PointerHandler*> out;
    for (auto& c : g->components()) {
        if (!c->IsAlive()) continue;
        auto* h = dynamic_cast<PointerHandler*>(c.get());
        if (!h || !(h->HandledPointerEvents() & Bit(kind))) continue;
        // A disabled component takes part only if it asks to through ReceivesWhenDisabled.
        if (c->enabled() || h->ReceivesWhenDisabled()) out.push_back(h);
    }
    return out;
}
}  // namespace

GameObject* EventSystem::FindHandler(GameObject* from, PointerEventKind kind) {
    // The nearest object wins, starting with the one given, so a press on a label inside a button
    // reaches the button.
    for (GameObject* g = from; g; g = g->parent()) {
        if (!HandlersOf(g, kind).empty()) return g;
    }
    return nullptr;
}

GameObject* EventSystem::RaycastTop(Vector2 screen) const {
    Vector2 world = Canvas::ScreenToWorld(screen);
    auto order = Canvas::DrawOrder(engine_);
    // Walks the drawing order backwards, so the first graphic hit is the one drawn on top.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Graphic* g = *it;
        // A skipped graphic does not block the pointer; the search goes on to those beneath it.
        if (!g->raycastTarget || !CanvasGroup::AllowsRaycasts(g->gameObject())) continue;
        if (g->Raycast(world)) return g->gameObject();
    }
    return nullptr;
}

void EventSystem::Deliver(GameObject* target, PointerEventKind kind) {
    if (!target || !target->IsAlive()) return;
    engine::Handle<GameObject> keep(target);
    for (PointerHandler* h : HandlersOf(target, kind)) {
        // An earlier handler may have destroyed the target, which would leave the remaining raw
        // handler pointers dangling.
        if (!keep) return;
        switch (kind) {
            case PointerEventKind::Enter:
                h->OnPointerEnter(data_);
                break;
            case PointerEventKind::Exit:
                h->OnPointerExit(data_);
                break;
            case PointerEventKind::Down:
                h->OnPointerDown(data_);
                break;
            case PointerEventKind::Up:
                h->OnPointerUp(data_);
                break;
            case PointerEventKind::Click:
                h->OnPointerClick(data_);
                break;
            case PointerEventKind::BeginDrag:
                h->OnBeginDrag(data_);
                break;
            case PointerEventKind::Drag:
                h->OnDrag(data_);
                break;
            case PointerEventKind::EndDrag:
                h->OnEndDrag(data_);
                break;
        }
    }
}

void EventSystem::UpdateHover(GameObject* hit) {
    std::vector<engine::Handle<GameObject>> now;
    // The list runs from the hit object outwards, and ancestors count as hovered too.
    for (GameObject* g = hit; g; g = g->parent()) now.emplace_back(g);
    auto contains = [](const std::vector<engine::Handle<GameObject>>& list, GameObject* g) {
        return std::any_of(list.begin(), list.end(),
                           [g](const engine::Handle<GameObject>& h) { return h.Get() == g; });
    };
    auto before = hovered_;
    // Stored before any handler runs, so a handler that asks sees the new hover state. The loops
    // below use local lists, which a nested hover change cannot disturb.
    hovered_ = now;
    data_.pointerEnter = hit;
    for (auto& h : before) {
        // Only objects missing from the new chain get an exit. When the pointer moves from one
        // button to its sibling in a panel, the first exits and the second enters, while the panel
        // hears nothing.
        if (GameObject* g = h.Get(); g && !contains(now, g)) Deliver(g, PointerEventKind::Exit);
    }
    // Enters go from the outermost object inwards.
    for (auto it = now.rbegin(); it != now.rend(); ++it) {
        if (GameObject* g = it->Get(); g && !contains(before, g)) Deliver(g, PointerEventKind::Enter);
    }
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    // Selecting the current object again is silent, with neither OnDeselect nor OnSelect.
    if (selected_.Get() == go) return;
    GameObject* old = selected_.Get();
    selected_ = go;
    if (old) {
        for (auto* s : old->GetComponents<Selectable>()) s->OnDeselect();
    }
    // Read again instead of using the argument, because OnDeselect may have destroyed that object
    // or changed the selection.
    if (GameObject* cur = selected_.Get()) {
        for (auto* s : cur->GetComponents<Selectable>()) s->OnSelect();
    }
}

void EventSystem::HandleEvent(const PointerEvent& ev) {
    // Has to come before the position is overwritten, as it needs the previous one.
    data_.delta = ev.position - data_.position;
    data_.position = ev.position;
    data_.worldPosition = Canvas::ScreenToWorld(ev.position);
    GameObject* hit = RaycastTop(ev.position);
    switch (ev.kind) {
        case PointerEvent::Kind::Move: {
            UpdateHover(hit);
            if (!held_) break;
            // Distance is measured from the press point rather than the last event, so a slow drag
            // made of tiny moves still reaches the threshold.
            if (!dragging_ && drag_ && (ev.position - data_.pressPosition).Magnitude() >= kDragThreshold) {
                dragging_ = true;
                data_.dragging = true;
                // A drag taken by another object (the scroll view around a button) cancels the
                // press: the pressed object is released now and gets no click.
                if (GameObject* pressed = press_.Get(); pressed && pressed != drag_.Get()) {
                    // Only a different drag object ends the press here. An object that is both
                    // pressed and dragged keeps its press, and still gets a click if released over
                    // itself.
                    Deliver(pressed, PointerEventKind::Up);
                    press_.Reset();
                    data_.pointerPress.Reset();
                }
                Deliver(drag_.Get(), PointerEventKind::BeginDrag);
            }
            // The move that begins a drag also sends Drag, straight after BeginDrag.
            if (dragging_) Deliver(drag_.Get(), PointerEventKind::Drag);
            break;
        }
        case PointerEvent::Kind::Down: {
            UpdateHover(hit);
            held_ = true;
            dragging_ = false;
            data_.dragging = false;
            data_.pressPosition = ev.position;
            data_.delta = {};
            GameObject* press = FindHandler(hit, PointerEventKind::Down);
            // The fallback lets an object that handles only clicks become the pressed one; without
            // it the release would have nothing to match for a click.
            if (!press) press = FindHandler(hit, PointerEventKind::Click);
            press_ = press;
            data_.pointerPress = press;
            GameObject* drag = FindHandler(hit, PointerEventKind::Drag);
            if (!drag) drag = FindHandler(hit, PointerEventKind::BeginDrag);
            drag_ = drag;
            data_.pointerDrag = drag;
            // Selection follows the press: a pressed interactable widget, else nothing.
            GameObject* sel = nullptr;
            for (GameObject* g = hit; g && !sel; g = g->parent()) {
                for (auto* s : g->GetComponents<Selectable>()) {
                    if (s->IsInteractable()) sel = g;
                }
                // The nearest object with a selectable decides. If that one is not interactable
                // the search stops, so a disabled button inside an interactable parent clears the
                // selection.
                if (!sel && !g->GetComponents<Selectable>().empty()) break;
            }
            SetSelectedGameObject(sel);
            // Read from the handle again, because the selection callbacks just run may have
            // destroyed the pressed object.
            Deliver(press_.Get(), PointerEventKind::Down);
            break;
        }
        case PointerEvent::Kind::Up: {
            held_ = false;
            GameObject* press = press_.Get();
            Deliver(press, PointerEventKind::Up);
            // The handle is tested first because the Up handler may have destroyed the object. A
            // click also needs the release to resolve to the object that was pressed, so sliding
            // off before letting go cancels it.
            if (press && press_ && FindHandler(hit, PointerEventKind::Click) == press) {
                Deliver(press, PointerEventKind::Click);
            }
            if (dragging_) Deliver(drag_.Get(), PointerEventKind::EndDrag);
            // Cleared only after Up, Click and EndDrag, so those handlers can still see in data_
            // that a drag was under way and which objects it concerned.
            dragging_ = false;
            data_.dragging = false;
            press_.Reset();
            drag_.Reset();
            data_.pointerPress.Reset();
            data_.pointerDrag.Reset();
            // A finger lifted from a touch screen is no longer over anything.
            if (engine_.platform.device.isMobilePlatform) UpdateHover(nullptr);
            break;
        }
    }
}

void EventSystem::Run(Engine& e, Phase p) {
    if (p != Phase::Input) return;
    // Runs before any event is handled, since hit tests assume that root canvases sit at the world
    // origin with their fixed scale.
    for (Canvas* c : Canvas::RootCanvases(e)) c->Sync();
    // Objects that went away or out of sight are no longer hovered, pressed or selected.
    std::erase_if(hovered_,
                  [](const engine::Handle<GameObject>& h) { return !h || !h->activeInHierarchy(); });
    // Goes through the setter so that OnDeselect runs, whereas hovered objects are removed above
    // without an Exit call.
    if (GameObject* s = selected_.Get(); s && !s->activeInHierarchy()) SetSelectedGameObject(nullptr);
    // Events are handled one after another, so each sees the hover, press and selection left by
    // the one before.
    for (const PointerEvent& ev : e.input.pointerEvents()) HandleEvent(ev);
}

}  // namespace engine::ui
