#include "engine/physics/uniform_grid.hpp"

#include <cmath>

namespace engine {

namespace {
// Enough cells for a sparse arena, few enough that clearing them stays cheap.
size_t CellBudget(size_t items) {
    return std::clamp<size_t>(items * 8, 1024, size_t{1} << 18);
}
}  // namespace

void UniformGrid::Build(const std::vector<Aabb>& items, float cellSize) {
    big_.clear();
    entries_.clear();
    size_t n = items.size();
    if (stamp_.size() < n) stamp_.resize(n, 0u);
    if (n == 0) {
        nx_ = ny_ = 0;
        cellStart_.assign(2, 0u);  // only the empty cell
        return;
    }
    minX_ = items[0].minX, minY_ = items[0].minY, maxX_ = items[0].maxX, maxY_ = items[0].maxY;
    for (const Aabb& b : items) {
        minX_ = std::min(minX_, b.minX);
        minY_ = std::min(minY_, b.minY);
        maxX_ = std::max(maxX_, b.maxX);
        maxY_ = std::max(maxY_, b.maxY);
    }
    float w = maxX_ - minX_, h = maxY_ - minY_;
    float cell = std::isfinite(cellSize) && cellSize > 1e-4f ? cellSize : 1.f;
    double budget = static_cast<double>(CellBudget(n));
    double need = (std::floor(w / cell) + 1.0) * (std::floor(h / cell) + 1.0);
    if (need > budget)
        cell = static_cast<float>(std::sqrt(static_cast<double>(w) * h / budget)) * 1.01f + 1e-4f;
    for (;;) {
        inv_ = 1.f / cell;
        double cx = std::floor(w * inv_) + 1.0, cy = std::floor(h * inv_) + 1.0;
        if (cx * cy <= budget * 1.1) {
            nx_ = static_cast<int>(cx);
            ny_ = static_cast<int>(cy);
            break;
        }
        cell *= 1.25f;  // a very long, thin spread
    }
    cell_ = cell;

    size_t cells = static_cast<size_t>(nx_) * static_cast<size_t>(ny_);
    // Counting sort: count each cell's items, turn the counts into the end of each cell, then
    // place items from the back so that each cell's start is left in its slot.
    cellStart_.assign(cells + 2, 0u);  // and the empty cell after the others
    isBig_.assign(n, 0);
    uint32_t* start = cellStart_.data();
    const auto columns = static_cast<size_t>(nx_);
    for (size_t i = 0; i < n; ++i) {
        const Aabb& b = items[i];
        int ix0 = CellX(b.minX), ix1 = CellX(b.maxX), iy0 = CellY(b.minY), iy1 = CellY(b.maxY);
        if ((ix1 - ix0 + 1) * (iy1 - iy0 + 1) > kMaxCellsPerItem) {
            isBig_[i] = 1;
            big_.push_back(static_cast<uint32_t>(i));
            continue;
        }
        for (int iy = iy0; iy <= iy1; ++iy) {
            for (int ix = ix0; ix <= ix1; ++ix)
                ++start[static_cast<size_t>(iy) * columns + static_cast<size_t>(ix)];
        }
    }
    uint32_t total = 0;
    for (size_t c = 0; c < cells; ++c) {
        total += start[c];
        start[c] = total;
    }
    start[cells] = start[cells + 1] = total;
    entries_.resize(total);
    uint32_t* entries = entries_.data();
    for (size_t i = n; i-- > 0;) {
        if (isBig_[i]) continue;
        const Aabb& b = items[i];
        int ix0 = CellX(b.minX), ix1 = CellX(b.maxX), iy0 = CellY(b.minY), iy1 = CellY(b.maxY);
        for (int iy = iy0; iy <= iy1; ++iy) {
            for (int ix = ix0; ix <= ix1; ++ix)
                entries[--start[static_cast<size_t>(iy) * columns + static_cast<size_t>(ix)]] =
                    static_cast<uint32_t>(i);
        }
    }
}

}  // namespace engine
