#pragma once
// The program's allocation that may fail (`new (std::nothrow)`), but for the next one a test takes
// away. One source file of a test program includes this: it defines the program's replacement.
#include <atomic>
#include <new>

namespace qel::test {
inline std::atomic<bool> nextNothrowFails{false};
}  // namespace qel::test

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (qel::test::nextNothrowFails.exchange(false)) return nullptr;
    try {
        return ::operator new(size);
    } catch (...) {
        return nullptr;
    }
}
