#pragma once

namespace engine::ui {

// A renderer whose drawing order inside its layer can be set (mesh texts in the world, for
// example); renderers that offer it derive from this as well.
class SortableRenderer {
public:
    virtual ~SortableRenderer() = default;
    virtual int sortingOrder() const = 0;
    virtual void SetSortingOrder(int order) = 0;
};

}  // namespace engine::ui
