// A value that several threads may touch when no order between their accesses is needed.
// It compiles to plain loads and stores, so it costs nothing inside a search node.
#pragma once

#include <atomic>

template <class T>
class relaxed {
public:
    constexpr relaxed(T initial = T()) : value(initial) {}
    operator T() const { return value.load(std::memory_order_relaxed); }
    void operator=(T next) { value.store(next, std::memory_order_relaxed); }

private:
    std::atomic<T> value;
};
