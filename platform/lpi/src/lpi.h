#pragma once
// Inside the entry-point library: one call as the built-in behaviours see it.
#include <cstdint>
#include <string>

#include "QelData.h"
#include "qel/engine/engine.h"
#include "qel/lpi_names.h"

namespace qel::lpi {

struct Call {
    engine::Engine& engine;
    engine::LpiCall& lpi;
    Id id;
    std::string note;  // shown after the call on its trace line

    QelData& operator[](int32_t i) const { return lpi.argv[i]; }
    int32_t argc() const { return lpi.argc; }
    engine::Element* element() const { return lpi.caller; }
    const char* name() const { return kNames[static_cast<int>(id)]; }
};

using Behaviour = void (*)(Call&);

// The built-in behaviour of an entry point; null for those that only record their call.
Behaviour BuiltIn(Id id);

// The one wrapper every exported entry point goes through; `zero` and `minusOne` are the calling
// form's fixed slots.
int32_t Dispatch(Id id, int32_t argc, QelData* argv, int32_t zero, CElementLogique* caller, int32_t minusOne);

}  // namespace qel::lpi
