#include "soak/heap_meter.hpp"

#include <algorithm>
#include <cstdio>

namespace soak {

HeapVerdict JudgeHeap(const std::vector<size_t>& figures, size_t warmup, long long bound, double slopeBound) {
    HeapVerdict v;
    char text[320];
    if (warmup == 0 || figures.size() < warmup + kLeastFit) {
        std::snprintf(text, sizeof text,
                      "heap not judged: %zu figures, %zu of warm-up and %zu after it needed", figures.size(),
                      warmup == 0 ? 1 : warmup, kLeastFit);
        v.text = text;
        return v;
    }
    v.judged = true;
    // High-water marks fill up over the first matches (a long run levels off after about twenty),
    // so the baseline is the highest figure of the warm-up or of the first half, whichever is longer.
    const size_t early = std::max(warmup, figures.size() / 2);
    v.baseline = static_cast<long long>(*std::max_element(figures.begin(), figures.begin() + early));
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
    v.slopeLimit = std::max(slopeBound, static_cast<double>(bound) / static_cast<double>(n));
    v.grows = v.lastMedian - v.baseline > bound || v.slope > v.slopeLimit;
    std::snprintf(text, sizeof text,
                  "heap %s: baseline (the highest of the first %zu) %lld bytes, median of the last three "
                  "%lld (%+lld, bound %lld), "
                  "slope over the %zu figures after the warm-up %+.0f bytes per match (bound %.0f)",
                  v.grows ? "GROWS" : "steady", early, v.baseline, v.lastMedian, v.lastMedian - v.baseline,
                  bound, n, v.slope, v.slopeLimit);
    v.text = text;
    return v;
}

}  // namespace soak
