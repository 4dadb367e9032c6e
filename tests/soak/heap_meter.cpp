#include "soak/heap_meter.hpp"

#include <algorithm>
#include <cstdio>

namespace soak {

HeapVerdict JudgeHeap(const std::vector<size_t>& figures, size_t warmup, long long bound) {
    HeapVerdict v;
    char text[320];
    if (warmup == 0 || figures.size() < warmup + 3) {
        std::snprintf(text, sizeof text, "heap not judged: %zu figures, %zu of warm-up and three after it needed",
                      figures.size(), warmup == 0 ? 1 : warmup);
        v.text = text;
        return v;
    }
    v.judged = true;
    v.baseline = static_cast<long long>(*std::max_element(figures.begin(), figures.begin() + warmup));
    std::vector<long long> last(figures.end() - 3, figures.end());
    std::sort(last.begin(), last.end());
    v.lastMedian = last[1];
    // Least squares over the figures after the warm-up.
    const size_t n = figures.size() - warmup;
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (size_t i = 0; i < n; ++i) {
        const double x = static_cast<double>(i), y = static_cast<double>(figures[warmup + i]);
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    v.slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    v.grows = v.lastMedian - v.baseline > bound;
    std::snprintf(text, sizeof text,
                  "heap %s: warm-up baseline %lld bytes, median of the last three %lld (%+lld, bound %lld), "
                  "slope after the warm-up %+.0f bytes per match",
                  v.grows ? "GROWS" : "steady", v.baseline, v.lastMedian, v.lastMedian - v.baseline, bound, v.slope);
    v.text = text;
    return v;
}

}  // namespace soak
