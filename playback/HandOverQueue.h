#pragma once
// A fixed ring that hands items from one thread to exactly one other without
// a lock or an allocation: the producer writes a slot and then publishes the
// new tail; the consumer reads slots up to the published tail. Its size is
// fixed before either thread starts.

#include <array>
#include <atomic>
#include <cstddef>

namespace zorvik {

template <typename Item, std::size_t kCapacity>
class HandOverQueue {
    static_assert((kCapacity & (kCapacity - 1)) == 0, "a power of two, so indices wrap by masking");

public:
    // Producer side. False when the ring is full: the consumer has stalled.
    bool Push(const Item& item)
    {
        const std::size_t tail = tail_.load(std::memory_order_relaxed);
        if (tail - head_.load(std::memory_order_acquire) == kCapacity)
            return false;
        slots_[tail & (kCapacity - 1)] = item;
        tail_.store(tail + 1, std::memory_order_release);
        return true;
    }

    // Consumer side. False when nothing is waiting.
    bool Pop(Item& item)
    {
        const std::size_t head = head_.load(std::memory_order_relaxed);
        if (head == tail_.load(std::memory_order_acquire))
            return false;
        item = slots_[head & (kCapacity - 1)];
        head_.store(head + 1, std::memory_order_release);
        return true;
    }

private:
    std::array<Item, kCapacity> slots_{};
    alignas(64) std::atomic<std::size_t> head_{0};
    alignas(64) std::atomic<std::size_t> tail_{0};
};

} // namespace zorvik
