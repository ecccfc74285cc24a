#pragma once
// Per-library binding of the engine's run-time entry points. Every module library owns
// one LpiBinding object of its own (defined in its translation unit by QEL_MODULE).
#include <cstdint>
#include <span>

#include "qel/export.h"
#include "qel/lpi_names.h"

class QelData;
class CElementLogique;

namespace qel {

// The uniform calling form: argc, argv, 0, the calling element, -1.
using T_LPIPROC = int32_t (*)(int32_t argc, QelData* argv, int32_t zero, CElementLogique* caller, int32_t minusOne);

enum class BindingPolicy : uint8_t {
    // The count holds the successful uses: a failed bind gives its use back at once, and a
    // level gives its use back on destruction only when its bind succeeded.
    KeepResult,
    // The count holds every living level, bound or not; while unbound each load tries the
    // bind again; every level gives its use back, and the count never goes below 0.
    IgnoreResult,
};

struct QEL_EXPORT LpiBinding {
    std::span<const lpi::Id> names;  // the module's own list, in binding order
    BindingPolicy policy = BindingPolicy::KeepResult;
    int32_t lpiUseCount = 0;
    void* lpiLibrary = nullptr;
    T_LPIPROC procs[lpi::kCount] = {};

    // Process attach: nothing bound, no use.
    void Reset();
    // The module's load function: one more use, binding all or nothing on the first.
    bool Load();
    // The module's unload function: one use less, unbinding on the last.
    bool Unload();
    T_LPIPROC Proc(lpi::Id id) const { return procs[static_cast<int>(id)]; }
};

// Name of the engine's entry-point library as modules ask for it.
inline constexpr const char* kLpiLibraryName = "QellogLPI.dll";

}  // namespace qel
