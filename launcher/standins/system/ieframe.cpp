// Stand-in for the browser's frame library: its protected-mode test answers what
// QEL_STANDIN_PROTECTED says.
#include <cstdlib>

#include "system_api.h"

extern "C" QEL_EXPORT HRESULT IEIsProtectedModeProcess(BOOL* out) {
    const char* env = std::getenv("QEL_STANDIN_PROTECTED");
    if (out) *out = env && *env == '1';
    return 0;
}
