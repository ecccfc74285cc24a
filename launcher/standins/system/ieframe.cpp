// Stand-in for the browser's frame library: its protected-mode test answers what
// QEL_STANDIN_PROTECTED says, and returns the code QEL_STANDIN_PROTECTED_RESULT gives (0 without it).
#include <cstdlib>

#include "system_api.h"

extern "C" QEL_EXPORT HRESULT IEIsProtectedModeProcess(BOOL* out) {
    const char* env = std::getenv("QEL_STANDIN_PROTECTED");
    if (out) *out = env && *env == '1';
    const char* result = std::getenv("QEL_STANDIN_PROTECTED_RESULT");
    return result ? static_cast<HRESULT>(std::strtol(result, nullptr, 10)) : 0;
}
