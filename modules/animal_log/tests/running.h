#pragma once
// Whether the activity that an entry point gave back a handle for is still running, and was
// started by that entry point.
#include <string>

#include "testhost.h"

namespace animal_test {

inline bool Running(const qel::test::Host& host, const QelData& handle, const std::string& kind) {
    if (handle.GetType() != QelData::TYPE_NUMBER) return false;
    const auto it = host.activities.find(static_cast<int32_t>(handle.GetDoubleValue()));
    return it != host.activities.end() && it->second.kind == kind;
}

}  // namespace animal_test
