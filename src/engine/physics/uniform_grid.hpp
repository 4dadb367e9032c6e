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

    // The cells as plain numbers, for look-ups in a tight loop: the point (x, y) lies in the cell
    // of column (x - minX) * inv and row (y - minY) * inv when those are >= 0 and below nx and ny;
    // cell c = row * columns + column holds entries[start[c] .. start[c + 1]), and so does the
    // cell `empty`, which holds nothing. Valid until the next Build. The items kept aside
    // (`big()`) are in no cell.
    struct Cells {
        float minX, minY, inv, nx, ny;
        uint32_t columns, rows;
        size_t empty;
        const uint32_t* start;
        const uint32_t* entries;
    };
    Cells cells() const {
        return {minX_,
                minY_,
                inv_,
                static_cast<float>(nx_),
                static_cast<float>(ny_),
                static_cast<uint32_t>(nx_),
                static_cast<uint32_t>(ny_),
                cellStart_.size() - 2,
                cellStart_.data(),
                entries_.data()};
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
    std::vector<uint32_t> entries_;
    std::vector<uint32_t> big_;
    std::vector<uint8_t> isBig_;
    std::vector<uint32_t> stamp_;
    uint32_t queryId_ = 0;
};

}  // namespace engine
