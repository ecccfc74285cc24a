#include "qel/engine/timer_queue.h"

namespace qel::engine {

namespace {
constexpr uint32_t kWays = 4;
}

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
        pool_[s] = Node{};
    } else {
        s = static_cast<Slot>(pool_.size());
        pool_.emplace_back();
        heapAt_.push_back(0);
    }
    Node& n = pool_[s];
    n.timer = t;
    Slot& head = HeadOf(t.owner);
    n.next = head;
    if (head != kNoSlot) pool_[head].prev = s;
    head = s;
    byId_[t.ref.w0] = s;
    byOwner_[OwnerKey(t.owner, t.key)] = s;
    heap_.push_back(Item{t.due, t.seq, s, t.logic});
    heapAt_[s] = static_cast<uint32_t>(heap_.size() - 1);
    SiftUp(heapAt_[s]);
    return s;
}

void TimerQueue::Remove(Slot s) {
    Node& n = pool_[s];
    const Timer& t = n.timer;
    byId_.erase(t.ref.w0);
    auto owner = byOwner_.find(OwnerKey(t.owner, t.key));
    if (owner != byOwner_.end() && owner->second == s) byOwner_.erase(owner);
    if (n.prev != kNoSlot)
        pool_[n.prev].next = n.next;
    else
        HeadOf(t.owner) = n.next;
    if (n.next != kNoSlot) pool_[n.next].prev = n.prev;

    const uint32_t at = heapAt_[s];
    const Item last = heap_.back();
    heap_.pop_back();
    if (at < heap_.size()) {
        Place(at, last);
        SiftUp(at);
        SiftDown(heapAt_[last.slot]);
    }
    n = Node{};
    free_.push_back(s);
}

void TimerQueue::RemoveAllOf(int32_t owner) {
    if (owner < 0 || static_cast<std::size_t>(owner) >= heads_.size()) return;
    while (heads_[static_cast<std::size_t>(owner)] != kNoSlot) Remove(heads_[static_cast<std::size_t>(owner)]);
}

void TimerQueue::Reschedule(Slot s, int64_t due, uint64_t seq) {
    Timer& t = pool_[s].timer;
    t.due = due;
    t.seq = seq;
    const uint32_t at = heapAt_[s];
    heap_[at].due = due;
    heap_[at].seq = seq;
    SiftUp(at);
    SiftDown(heapAt_[s]);
}

TimerQueue::Slot TimerQueue::ById(int32_t id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? kNoSlot : it->second;
}

TimerQueue::Slot TimerQueue::ByOwner(int32_t owner, uint32_t key) const {
    auto it = byOwner_.find(OwnerKey(owner, key));
    return it == byOwner_.end() ? kNoSlot : it->second;
}

void TimerQueue::Place(uint32_t at, const Item& item) {
    heap_[at] = item;
    heapAt_[item.slot] = at;
}

void TimerQueue::SiftUp(uint32_t at) {
    const Item item = heap_[at];
    while (at > 0) {
        const uint32_t parent = (at - 1) / kWays;
        if (!(item < heap_[parent])) break;
        Place(at, heap_[parent]);
        at = parent;
    }
    Place(at, item);
}

void TimerQueue::SiftDown(uint32_t at) {
    const Item item = heap_[at];
    const uint32_t n = static_cast<uint32_t>(heap_.size());
    for (;;) {
        const uint32_t first = at * kWays + 1;
        if (first >= n) break;
        uint32_t least = first;
        const uint32_t end = first + kWays < n ? first + kWays : n;
        for (uint32_t c = first + 1; c < end; ++c)
            if (heap_[c] < heap_[least]) least = c;
        if (!(heap_[least] < item)) break;
        Place(at, heap_[least]);
        at = least;
    }
    Place(at, item);
}

}  // namespace qel::engine
