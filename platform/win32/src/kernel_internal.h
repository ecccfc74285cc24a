#pragma once
// State shared by the layer's sources: one lock and one condition for every queue and
// waitable object, so that a wait can wake on a message or on an object alike.
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "qelwin32/winapi.h"

namespace qelwin32::detail {

std::mutex& Lock();
std::condition_variable& Changed();

// A waitable kernel object: a thread or a process.
struct Waitable {
    bool signalled = false;
    DWORD exitCode = STILL_ACTIVE;
    int pid = 0;
};
// Registers an object and returns its handle (a small integer, never reused).
HANDLE AddHandle(std::shared_ptr<Waitable> object);
// Caller holds Lock().
std::shared_ptr<Waitable> FindHandle(HANDLE h);

// Creates the message queue of a thread id (caller holds Lock()).
void EnsureQueue(DWORD threadId);
DWORD NewThreadId();
void BindCurrentThread(DWORD threadId);
// Marks the windows of an ending thread dead and drops its queue.
void EndThread(DWORD threadId);
// Whether the calling thread's queue has input (caller holds Lock()).
bool HasInput(DWORD threadId);

std::string Home();

}  // namespace qelwin32::detail
