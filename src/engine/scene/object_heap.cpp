#include "engine/scene/object_heap.hpp"

#include <cstdlib>
#include <mutex>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define FISH_PLAIN_OBJECT_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FISH_PLAIN_OBJECT_HEAP 1
#endif
#endif

namespace engine::object_heap {

#if defined(FISH_PLAIN_OBJECT_HEAP)

void* Allocate(std::size_t size) {
    return ::operator new(size);
}

void Free(void* p, std::size_t size) noexcept {
    ::operator delete(p);
}

#else

namespace {

constexpr std::size_t kGrain = 16;                    // bytes; every size is rounded up to this
constexpr std::size_t kLargest = 2048;                // bytes; bigger ones go to the ordinary heap
constexpr std::size_t kBlock = std::size_t{2} << 20;  // bytes (2 MiB): one huge page

struct FreeBlock {
    FreeBlock* next;
};

struct Heap {
    std::mutex lock;
    // One list of freed pieces per size; new pieces come off the current block in order, so
    // an object and the components made right after it lie side by side.
    FreeBlock* freed[kLargest / kGrain + 1] = {};
    char* next = nullptr;
    char* end = nullptr;

    bool Grow() {
        void* block = std::aligned_alloc(kBlock, kBlock);
        if (!block) return false;
#if defined(__linux__) && defined(MADV_HUGEPAGE)
        madvise(block, kBlock, MADV_HUGEPAGE);  // a hint; without it the block still works
#endif
        next = static_cast<char*>(block);
        end = next + kBlock;
        return true;
    }
};

// Never destroyed: objects may still be freed while the program shuts down.
Heap& TheHeap() {
    static Heap* heap = new Heap;
    return *heap;
}

std::size_t Rounded(std::size_t size) {
    return (size + kGrain - 1) / kGrain * kGrain;
}

}  // namespace

void* Allocate(std::size_t size) {
    if (size == 0) size = 1;
    if (size > kLargest) return ::operator new(size);
    std::size_t rounded = Rounded(size);
    Heap& heap = TheHeap();
    {
        std::lock_guard<std::mutex> hold(heap.lock);
        FreeBlock*& list = heap.freed[rounded / kGrain];
        if (list) {
            FreeBlock* piece = list;
            list = piece->next;
            return piece;
        }
        if (static_cast<std::size_t>(heap.end - heap.next) >= rounded || heap.Grow()) {
            void* piece = heap.next;
            heap.next += rounded;
            return piece;
        }
    }
    throw std::bad_alloc();
}

void Free(void* p, std::size_t size) noexcept {
    if (!p) return;
    if (size == 0) size = 1;
    if (size > kLargest) {
        ::operator delete(p);
        return;
    }
    Heap& heap = TheHeap();
    std::lock_guard<std::mutex> hold(heap.lock);
    auto* piece = static_cast<FreeBlock*>(p);
    FreeBlock*& list = heap.freed[Rounded(size) / kGrain];
    piece->next = list;
    list = piece;
}

#endif

}  // namespace engine::object_heap
