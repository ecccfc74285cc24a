// Stand-in for the browser library's version record: version 6.0 unless
// QEL_STANDIN_BROWSER_VERSION says "major.minor". It returns the code QEL_STANDIN_BROWSER_RESULT
// gives (0 without it), the record filled in either way.
#include <cstdio>
#include <cstdlib>

#include "system_api.h"

extern "C" QEL_EXPORT HRESULT DllGetVersion(qelsys::DllVersionInfo* info) {
    if (!info || info->cbSize != sizeof(qelsys::DllVersionInfo)) return static_cast<HRESULT>(0x80070057u);
    unsigned major = 6, minor = 0;
    if (const char* env = std::getenv("QEL_STANDIN_BROWSER_VERSION")) std::sscanf(env, "%u.%u", &major, &minor);
    info->dwMajorVersion = major;
    info->dwMinorVersion = minor;
    const char* result = std::getenv("QEL_STANDIN_BROWSER_RESULT");
    return result ? static_cast<HRESULT>(std::strtol(result, nullptr, 10)) : 0;
}
