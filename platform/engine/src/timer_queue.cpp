/*
 * Keeps timers in a pool of reusable slots, threaded into one linked list per owner and ordered by
 * a four-way heap. Removing a timer frees its slot at once but leaves its heap item behind as
 * stale. Stale items go when they reach the top, or all together once they outnumber the live ones
 * by enough.
 */
#include "qel/engine/timer_queue.h"

namespace qel::engine {

namespace {
constexpr uint32_t kWays = 4;
}

// The returned reference lasts only until a later call grows the list of heads.
TimerQueue::Slot& TimerQueue::HeadOf(int32_t owner) {
    const std::size_t at = static_cast<std::size_t>(owner < 0 ? 0 : owner);
    if (at >= heads_.size()) heads_.resize(at + 1, kNoSlot);
    return heads_[at];
}

TimerQueue::Slot TimerQueue::Insert(const Timer& t) {
    Slot s;
    if (!free_.empty()) {
        s = free_.back();
        free_.pop_back();
    } else {
        s = static_cast<Slot>(pool_.size());
        pool_.emplace_back();
        armed_.push_back(kFree);
        // Room for every slot to come free, so that a removal never allocates.
        if (free_.capacity() < pool_.capacity()) free_.reserve(pool_.capacity());
    }
    Node& n = pool_[s];
    n = Node{};
    n.timer = t;
    // The reference carries its slot number, so Find goes straight to the node and then compares
    // the whole reference, which rejects one whose slot has been freed.
    n.timer.ref.w1 = static_cast<int32_t>(s);
    Slot& head = HeadOf(t.owner);
    n.next = head;
    if (head != kNoSlot) pool_[head].prev = s;
    head = s;
    armed_[s] = t.seq;
    heap_.push_back(Item{t.due, t.seq, s, t.logic});
    SiftUp(static_cast<uint32_t>(heap_.size() - 1));
    ++live_;
    return s;
}

void TimerQueue::Remove(Slot s) {
    Node& n = pool_[s];
    if (n.prev != kNoSlot)
        pool_[n.prev].next = n.next;
    else
        HeadOf(n.timer.owner) = n.next;
    if (n.next != kNoSlot) pool_[n.next].prev = n.prev;
    n = Node{};  // its reference no longer matches
    armed_[s] = kFree;  // and its item is stale
    free_.push_back(s);
    --live_;
    // With 100 live timers the sweep waits until the heap holds more than 264 items, so its cost
    // is spread over many removals.
    if (heap_.size() > 2 * live_ + 64) Rebuild();
}

void TimerQueue::RemoveAllOf(int32_t owner) {
    if (owner < 0 || static_cast<std::size_t>(owner) >= heads_.size()) return;
    while (heads_[static_cast<std::size_t>(owner)] != kNoSlot) Remove(heads_[static_cast<std::size_t>(owner)]);
}

// Needs at least one live timer. The new due time and sequence must not sort before the old ones,
// since the item is only moved down. The sequence changes in node, item and slot together, or the
// item would count as stale.
void TimerQueue::RescheduleTop(int64_t due, uint64_t seq) {
    DropStale();
    Item& top = heap_.front();
    Timer& t = pool_[top.slot].timer;
    t.due = top.due = due;
    t.seq = top.seq = armed_[top.slot] = seq;
    SiftDown(0);
}

void TimerQueue::DropStale() {
    while (!heap_.empty() && !Live(heap_.front())) {
        heap_.front() = heap_.back();
        heap_.pop_back();
        if (!heap_.empty()) SiftDown(0);
    }
}

void TimerQueue::Rebuild() {
    std::erase_if(heap_, [this](const Item& item) { return !Live(item); });
    // Starts at or just past the last parent: with 10 items that is index 2, whose first child is
    // 9.
    for (uint32_t at = static_cast<uint32_t>(heap_.size() / kWays + 1); at-- > 0;)
        if (at < heap_.size()) SiftDown(at);
}

TimerQueue::Slot TimerQueue::Find(const tRef& ref) const {
    const auto s = static_cast<Slot>(ref.w1);
    if (ref.IsEmpty() || ref.w1 < 0 || s >= pool_.size() || !(pool_[s].timer.ref == ref)) return kNoSlot;
    return s;
}

TimerQueue::Slot TimerQueue::ByOwner(int32_t owner, uint32_t key) const {
    if (owner < 0 || static_cast<std::size_t>(owner) >= heads_.size()) return kNoSlot;
    for (Slot s = heads_[static_cast<std::size_t>(owner)]; s != kNoSlot; s = pool_[s].next)
        if (pool_[s].timer.key == key) return s;
    return kNoSlot;
}

void TimerQueue::SiftUp(uint32_t at) {
    const Item item = heap_[at];
    while (at > 0) {
        const uint32_t parent = (at - 1) / kWays;
        if (!(item < heap_[parent])) break;
        heap_[at] = heap_[parent];
        at = parent;
    }
    heap_[at] = item;
}

void TimerQueue::SiftDown(uint32_t at) {
    const Item item = heap_[at];
    const uint32_t n = static_cast<uint32_t>(heap_.size());
    for (;;) {
        // Children of 2 are 9 to 12, and (12 - 1) / 4 leads back to 2.
        const uint32_t first = at * kWays + 1;
        if (first >= n) break;
        uint32_t least = first;
        const uint32_t end = first + kWays < n ? first + kWays : n;
        for (uint32_t c = first + 1; c < end; ++c)
            if (heap_[c] < heap_[least]) least = c;
        if (!(heap_[least] < item)) break;
        heap_[at] = heap_[least];
        at = least;
    }
    heap_[at] = item;
}

}  // namespace qel::engine
