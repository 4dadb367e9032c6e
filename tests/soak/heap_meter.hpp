#pragma once

// The live heap in bytes: the sanitizer allocator's count in the sanitizer build, the C library's
// count of allocated bytes (in the heap and mapped apart) otherwise.

#include <cstddef>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define FISH_SOAK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FISH_SOAK_ASAN 1
#endif
#endif

#if defined(FISH_SOAK_ASAN)
#if __has_include(<sanitizer/allocator_interface.h>)
#include <sanitizer/allocator_interface.h>
#else
// g++ ships the sanitizer's run-time without its interface headers; the function is the same.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif
extern "C" void __sanitizer_print_memory_profile(size_t top_percent, size_t max_number_of_contexts);
#else
#include <malloc.h>
#endif

namespace soak {

inline size_t LiveHeapBytes() {
#if defined(FISH_SOAK_ASAN)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;  // the chunks in use and the large ones mapped on their own
#endif
}

// The sanitizer's list of live allocations by call stack, on the standard error (nothing in other
// builds); FISH_SOAK_HEAP_PROFILE names the measurements it follows (see soak.cpp).
inline void PrintHeapProfile() {
#if defined(FISH_SOAK_ASAN)
    __sanitizer_print_memory_profile(100, 400);
#endif
}

inline const char* HeapMeterName() {
#if defined(FISH_SOAK_ASAN)
    return "__sanitizer_get_current_allocated_bytes";
#else
    return "mallinfo2: uordblks + hblkhd";
#endif
}

// Whether the heap kept growing over a run, measured at the same point of every loop. The first
// `warmup` figures create what lives once (every window, the pools, the tables); the baseline is
// the highest of them, or of the first half of the figures when that is longer. The heap grows
// when the median of the last three figures stands more than `bound` bytes above the baseline,
// or when the least-squares slope over the figures after the warm-up passes its bound. What is
// left are high-water marks: a skin's template and pooled model the first time a bot wears it, a
// scratch list's capacity. They fill over the first ten matches or so, up to `bound` in all, so
// over a short fit they may climb faster than `slopeBound`: the slope's bound is the larger of
// `slopeBound` and `bound` spread over the fit's figures. A run needs kLeastFit figures after the
// warm-up to be judged.
constexpr size_t kLeastFit = 4;

struct HeapVerdict {
    bool judged = false;  // warmup + kLeastFit figures at least
    bool grows = false;
    long long baseline = 0;
    long long lastMedian = 0;
    double slope = 0;       // least-squares bytes per loop over the figures after the warm-up
    double slopeLimit = 0;  // its bound over this many figures
    std::string text;
};

HeapVerdict JudgeHeap(const std::vector<size_t>& figures, size_t warmup, long long bound, double slopeBound);

}  // namespace soak
