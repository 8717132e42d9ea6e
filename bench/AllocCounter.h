#pragma once
// Counts every heap allocation the program makes, so a benchmark can report
// allocations per iteration beside its time. Include it in exactly one source
// file of a benchmark program: it replaces the global operator new.
//
// To find where a stray allocation comes from, a benchmark arms TraceNext around
// its measured loop: the next allocations print their call stacks to stderr
// (resolve them with addr2line -f -C -i -e <program> <offsets>).
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

#include <execinfo.h>
#include <unistd.h>

namespace alloccount {

inline std::atomic<std::uint64_t> allocations{0};
inline std::atomic<int> traceLeft{0};
inline thread_local std::uint64_t threadAllocations = 0;

// Every thread's allocations so far.
inline std::uint64_t Now() { return allocations.load(std::memory_order_relaxed); }
// The calling thread's own so far.
inline std::uint64_t OnThisThread() { return threadAllocations; }

// The next `count` allocations print their call stacks; 0 stops it.
inline void TraceNext(int count) { traceLeft.store(count, std::memory_order_relaxed); }

// How many allocations to trace, from TAMERLANDS_ALLOC_TRACE; 0 when unset.
inline int TraceFromEnvironment() {
    const char* value = std::getenv("TAMERLANDS_ALLOC_TRACE");
    return value == nullptr ? 0 : std::atoi(value);
}

inline void Trace() {
    if (traceLeft.load(std::memory_order_relaxed) <= 0 || traceLeft.fetch_sub(1) <= 0) return;
    // backtrace and its printing go to malloc directly, never through here.
    void* frames[48];
    const int depth = backtrace(frames, 48);
    static const char mark[] = "--- allocation\n";
    (void)!write(2, mark, sizeof mark - 1);
    backtrace_symbols_fd(frames, depth, 2);
}

inline void* Allocate(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    ++threadAllocations;
    Trace();
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

inline void* AllocateAligned(std::size_t size, std::align_val_t align) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    ++threadAllocations;
    Trace();
    const auto a = static_cast<std::size_t>(align);
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}

}  // namespace alloccount

void* operator new(std::size_t size) { return alloccount::Allocate(size); }
void* operator new[](std::size_t size) { return alloccount::Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return alloccount::Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return alloccount::Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t align) { return alloccount::AllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return alloccount::AllocateAligned(size, align); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
