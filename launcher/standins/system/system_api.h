#pragma once
// The forms of the system libraries the machine report and the Windows version probe use:
// the browser's version record, its protected-mode test and the Direct3D adapter query.
#include <cstdint>

#include "qelwin32/winapi.h"

namespace qelsys {

struct DllVersionInfo {
    DWORD cbSize;
    DWORD dwMajorVersion;
    DWORD dwMinorVersion;
    DWORD dwBuildNumber;
    DWORD dwPlatformID;
};
static_assert(sizeof(DllVersionInfo) == 20);

struct AdapterIdentifier {
    char Driver[512];
    char Description[512];
    uint32_t VendorId, DeviceId;
};

struct Direct3D {
    virtual HRESULT GetAdapterIdentifier(UINT adapter, DWORD flags, AdapterIdentifier* out) = 0;
    virtual ULONG Release() = 0;

protected:
    ~Direct3D() = default;
};

using DllGetVersionFn = HRESULT (*)(DllVersionInfo*);
using IsProtectedModeFn = HRESULT (*)(BOOL*);
using Direct3DCreateFn = Direct3D* (*)(UINT sdkVersion);

}  // namespace qelsys
