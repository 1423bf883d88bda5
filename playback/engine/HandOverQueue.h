// SPDX-License-Identifier: GPL-3.0-or-later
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
    // The two indices are written by different threads: padding keeps them
    // off one cache line. Padding, not alignas: an over-aligned member would
    // make every owner over-aligned, which some stacks (a sanitizer's fake
    // frames among them) do not honour.
    static constexpr std::size_t kCacheLine = 64;
    using Index = std::atomic<std::size_t>;

    std::array<Item, kCapacity> slots_{};
    [[maybe_unused]] char beforeHead_[kCacheLine]{};
    Index head_{0};
    [[maybe_unused]] char betweenIndices_[kCacheLine - sizeof(Index)]{};
    Index tail_{0};
    [[maybe_unused]] char afterTail_[kCacheLine - sizeof(Index)]{};
};

} // namespace zorvik
