#pragma once
// The engine's pending timed runs, earliest first: a four-way heap over stable slots. A timer's
// reference names its slot (second word) beside its number (first word), so that it is found
// without a search; each owner's timers are chained, so that an owner's timer of a key is found
// among its own. A removal only frees the slot: the heap drops the stale item when it comes to
// the front (or all at once when stale items outnumber live ones), so that stopping a timer or
// quitting an element never walks or reorders the queue.
#include <cstddef>
#include <cstdint>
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
        tRef ref;                // the number given (first word) and the slot (second word)
        int32_t argument = 0;    // what the arming call was given; its runs do not use it
    };

    bool empty() const { return live_ == 0; }
    std::size_t size() const { return live_; }

    // Queues a timer under the number in its reference's first word; the second word becomes its
    // slot. An owner holds at most one per key (the caller removes the old one first). Arming
    // orders (seq) are never given twice.
    Slot Insert(const Timer& t);
    void Remove(Slot s);
    // Every timer of the owner.
    void RemoveAllOf(int32_t owner);

    const Timer& operator[](Slot s) const { return pool_[s].timer; }
    Timer& operator[](Slot s) { return pool_[s].timer; }
    // The earliest timer and its time; the queue must not be empty.
    Slot Top() {
        DropStale();
        return heap_.front().slot;
    }
    int64_t TopDue() {
        DropStale();
        return heap_.front().due;
    }
    // Moves the earliest timer to a new time; it keeps its slot and its reference.
    void RescheduleTop(int64_t due, uint64_t seq);
    // Starts loading what running the next timers touches first (their records, their elements'
    // logic), while the caller runs the one before them.
    void PrefetchTop() const {
        // The earliest and its children: the next few to run are among them.
        const std::size_t n = heap_.size() < 5 ? heap_.size() : 5;
        for (std::size_t i = 0; i < n; ++i) Prefetch(heap_[i]);
    }

    Slot Find(const tRef& ref) const;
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
    // An item is stale once its timer was removed (its slot free, or reused by a later arming).
    bool Live(const Item& item) const { return armed_[item.slot] == item.seq; }
    static constexpr uint64_t kFree = ~uint64_t{0};
    void DropStale();
    void Rebuild();  // the heap of the live items only
    void SiftUp(uint32_t at);
    void SiftDown(uint32_t at);
    Slot& HeadOf(int32_t owner);

    std::vector<Node> pool_;
    std::vector<uint64_t> armed_;  // by slot: the arming order of its timer, kFree; dense, for stale items
    std::vector<Slot> free_;
    std::vector<Item> heap_;   // live and stale items
    std::vector<Slot> heads_;  // by owner number
    std::size_t live_ = 0;
};

}  // namespace qel::engine
