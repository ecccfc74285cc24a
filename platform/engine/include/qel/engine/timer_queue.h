#pragma once
// The engine's pending timed runs, earliest first: a four-way heap of stable slots, with the
// lookups the timer service needs (by reference, by owner and key) and each owner's timers
// chained, so that quitting an element removes its timers without walking the queue.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "qel/export.h"
#include "qel/types.h"

class CElementLogique;

namespace qel::engine {

class Element;

class QEL_EXPORT TimerQueue {
public:
    using Slot = uint32_t;
    static constexpr Slot kNoSlot = 0xFFFFFFFFu;

    struct Timer {
        int64_t due = 0;
        uint64_t seq = 0;  // arming order: breaks ties of due times
        Element* element = nullptr;
        CElementLogique* logic = nullptr;  // the element's logic, run without a look at the element
        int32_t owner = 0;                 // the element's number
        uint32_t key = 0;
        uint32_t period = 0;
        int32_t remaining = -1;  // -1: until stopped
        tRef ref;                // its first word identifies the timer
    };

    bool empty() const { return heap_.empty(); }
    std::size_t size() const { return heap_.size(); }

    // Queues a timer; an owner holds at most one per key (the caller removes the old one first).
    Slot Insert(const Timer& t);
    void Remove(Slot s);
    // Every timer of the owner.
    void RemoveAllOf(int32_t owner);
    // Moves a queued timer to a new time; it keeps its slot, its reference and its lookups.
    void Reschedule(Slot s, int64_t due, uint64_t seq);

    const Timer& operator[](Slot s) const { return pool_[s].timer; }
    Timer& operator[](Slot s) { return pool_[s].timer; }
    // The earliest timer; the queue must not be empty.
    Slot Top() const { return heap_.front().slot; }
    int64_t TopDue() const { return heap_.front().due; }
    // Starts loading what running the next timers touches first (their records, their elements'
    // logic), while the caller runs the one before them.
    void PrefetchTop() const {
        // The earliest and its children: the next few to run are among them.
        const size_t n = heap_.size() < 5 ? heap_.size() : 5;
        for (size_t i = 0; i < n; ++i) Prefetch(heap_[i]);
    }

    Slot ById(int32_t id) const;
    Slot ByOwner(int32_t owner, uint32_t key) const;

private:
    struct Node {
        Timer timer;
        Slot prev = kNoSlot, next = kNoSlot;  // the owner's chain
    };
    struct Item {
        int64_t due;
        uint64_t seq;
        Slot slot;
        const CElementLogique* logic;
        bool operator<(const Item& o) const { return due != o.due ? due < o.due : seq < o.seq; }
    };
    void Prefetch(const Item& item) const {
        __builtin_prefetch(&pool_[item.slot]);
        __builtin_prefetch(item.logic);
        __builtin_prefetch(reinterpret_cast<const char*>(item.logic) + 64);
    }
    static uint64_t OwnerKey(int32_t owner, uint32_t key) { return (uint64_t(uint32_t(owner)) << 32) | key; }
    void Place(uint32_t at, const Item& item);
    void SiftUp(uint32_t at);
    void SiftDown(uint32_t at);
    Slot& HeadOf(int32_t owner);

    std::vector<Node> pool_;
    std::vector<uint32_t> heapAt_;  // by slot: where its item is; dense, for the sifts
    std::vector<Slot> free_;
    std::vector<Item> heap_;
    std::vector<Slot> heads_;  // by owner number
    std::unordered_map<int32_t, Slot> byId_;
    std::unordered_map<uint64_t, Slot> byOwner_;
};

}  // namespace qel::engine
