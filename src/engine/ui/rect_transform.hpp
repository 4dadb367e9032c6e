#pragma once

#include "engine/math/vector.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Engine;
}

namespace engine::ui {

// A rectangle in local units: x, y is its lower-left corner relative to the pivot.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 center() const { return {x + width / 2, y + height / 2}; }
    Vector2 size() const { return {width, height}; }
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

// The rectangle of a UI object inside its parent's rectangle (or the canvas): anchors as fractions
// of the parent, a pivot as a fraction of itself, and a size delta added to the anchored span.
// The object's transform local position is the pivot's place in the parent: templates write it as
// "position"; the anchored position is that place measured from the anchors' reference point, so
// moving either one moves the other.
//
// Anchors hold when the parent's rectangle changes size (a taller phone, a resized window): each
// rectangle remembers the parent size its local position was laid out against and, when the parent
// size differs, moves its local position so that its anchored position stays. Template objects were
// laid out on the reference canvas (750 x 1334); copies of live objects carry their record
// ("layoutParentSize"); rectangles made in code count as laid out where they are first created.
// A rectangle outside any canvas waits until it is put under one.
class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};

    void Serialize(FieldIO& io) override;
    void OnCreate() override;

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 p);
    // Width and height of the rectangle (anchored span plus size delta).
    Vector2 size() const;
    void SetSize(Vector2 s);
    void SetSizeWithCurrentAnchors(bool horizontal, float value);
    Rect rect() const;

    // World corners: lower left, upper left, upper right, lower right.
    void GetWorldCorners(Vector3 out[4]) const;
    // World position of the rectangle's centre.
    Vector3 WorldCenter() const;
    bool ContainsWorldPoint(Vector2 world) const;
    // A world point in this rectangle's local space (relative to the pivot).
    Vector2 WorldToLocal(Vector3 world) const;

    // The parent's rectangle size and pivot (a canvas counts as a rectangle of its size).
    Vector2 ParentSize() const;
    Vector2 ParentPivot() const;

    // Keeps the anchored position against the parent's current size (see above).
    void Layout();
    // Lays out every rectangle in a tree, inactive parts included, parents before children.
    static void LayoutTree(GameObject* root);
    // Lays out the rectangles of this engine that waited for a canvas and have one now.
    static void LayoutWaiting(Engine& e);

private:
    Vector2 AnchorReference() const;
    // This rectangle's size inside a parent of `parentSize`.
    Vector2 SizeIn(Vector2 parentSize) const;
    // The parent's size on the reference canvas, with no canvas above yet: what a template's
    // positions were written for.
    Vector2 ReferenceParentSize() const;
    // The parent's size on the current screen, or on the reference canvas; false when no canvas is
    // above this rectangle (through rectangle parents only).
    bool PlacedParentSize(bool reference, Vector2& out) const;

    bool fromTemplate_ = false;  // built from JSON: its position was written for some parent size
    bool laidOut_ = false;       // layoutParentSize_ holds the size its position fits
    bool waiting_ = false;       // in the list of rectangles waiting for a canvas
    Vector2 layoutParentSize_{};
};

}  // namespace engine::ui
