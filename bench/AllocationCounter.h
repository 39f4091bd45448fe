#pragma once
// Counts every allocation of the benchmark program that includes this header (once per
// program: it replaces the global operator new). The pairs below are malloc and free, which
// GCC cannot see through.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace qvbench {
inline std::atomic<long> allocations{0};

// Runs the body once per iteration and reports the allocations per iteration as the
// "allocations" counter.
template <class Body>
void MeasureAllocations(benchmark::State& state, Body body) {
    const long before = allocations.load();
    for (auto _ : state) body();
    state.counters["allocations"] = benchmark::Counter(
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations()));
}
}  // namespace qvbench

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    qvbench::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
