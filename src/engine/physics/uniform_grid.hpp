#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

struct Aabb {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
};

// Broad phase: square cells over the bounds of the items, rebuilt from scratch whenever asked
// (rebuilding a few thousand boxes is cheaper than keeping a tree up to date when nearly
// everything moves). An item spanning many cells is kept aside and tested by every query, so one
// huge circle neither floods the cells nor forces coarse cells on everyone else.
class UniformGrid {
public:
    static constexpr int kMaxCellsPerItem = 64;

    // Boxes must be finite. `cellSize` is a wish; it grows when the bounds would need too many cells.
    void Build(const std::vector<Aabb>& items, float cellSize);

    // Calls visit(itemIndex) once for every item whose cells meet the box (a superset of the items
    // that overlap it), in no particular order.
    template <typename F>
    void Query(const Aabb& q, F&& visit) {
        if (++queryId_ == 0) {
            std::fill(stamp_.begin(), stamp_.end(), 0u);
            queryId_ = 1;
        }
        for (uint32_t item : big_) visit(item);
        if (nx_ == 0 || q.maxX < minX_ || q.maxY < minY_ || q.minX > maxX_ || q.minY > maxY_) return;
        int ix0 = CellX(q.minX), ix1 = CellX(q.maxX);
        int iy0 = CellY(q.minY), iy1 = CellY(q.maxY);
        for (int iy = iy0; iy <= iy1; ++iy) {
            const uint32_t* row = cellStart_.data() + static_cast<size_t>(iy) * static_cast<size_t>(nx_);
            for (int ix = ix0; ix <= ix1; ++ix) {
                for (uint32_t k = row[ix]; k < row[ix + 1]; ++k) {
                    uint32_t item = entries_[k];
                    if (stamp_[item] == queryId_) continue;
                    stamp_[item] = queryId_;
                    visit(item);
                }
            }
        }
    }

    // The items of the cell holding the point (empty outside the grid); the items kept aside
    // (`big()`) are not among them.
    std::pair<const uint32_t*, const uint32_t*> CellAt(float x, float y) const {
        if (nx_ == 0 || !(x >= minX_ && y >= minY_ && x <= maxX_ && y <= maxY_)) return {nullptr, nullptr};
        size_t c = static_cast<size_t>(CellY(y)) * static_cast<size_t>(nx_) + static_cast<size_t>(CellX(x));
        return {entries_.data() + cellStart_[c], entries_.data() + cellStart_[c + 1]};
    }
    const std::vector<uint32_t>& big() const { return big_; }

    float cellSize() const { return cell_; }
    int columns() const { return nx_; }
    int rows() const { return ny_; }
    size_t bigCount() const { return big_.size(); }

private:
    int Cell(float v, float origin, int n) const {
        float f = (v - origin) * inv_;
        if (!(f > 0)) return 0;
        int i = static_cast<int>(f);
        return i < n ? i : n - 1;
    }
    int CellX(float x) const { return Cell(x, minX_, nx_); }
    int CellY(float y) const { return Cell(y, minY_, ny_); }

    float minX_ = 0, minY_ = 0, maxX_ = 0, maxY_ = 0;
    float cell_ = 1, inv_ = 1;
    int nx_ = 0, ny_ = 0;
    // Cell c (row-major) holds entries_[cellStart_[c] .. cellStart_[c + 1]).
    std::vector<uint32_t> cellStart_;
    std::vector<uint32_t> cursor_;
    std::vector<uint32_t> entries_;
    std::vector<uint32_t> big_;
    std::vector<uint8_t> isBig_;
    std::vector<uint32_t> stamp_;
    uint32_t queryId_ = 0;
};

}  // namespace engine
