// The machine report: memory, processor clock, DirectX and browser versions, display adapter.
// The browser and adapter libraries are the system's own, taken from the system folder alone.
#include <cstdio>
#include <cstring>

#include "../standins/system/system_api.h"
#include "control.h"
#include "qelwin32/environment.h"
#include "util.h"

namespace qellaunch {

int32_t MeasureProcessorMHz() {
    DWORD t0 = timeGetTime();
    DWORD start;
    while ((start = timeGetTime()) - t0 < 2) {
    }
    const uint64_t c0 = qelwin32::ReadCycleCounter();
    while (timeGetTime() - start < 1001) {
    }
    const uint64_t c1 = qelwin32::ReadCycleCounter();
    // The full difference: a fast processor counts more than 2^32 cycles in the wait.
    return static_cast<int32_t>((c1 - c0) / 1000000);
}

int32_t DirectXVersion() {
    std::string text;
    if (!ReadRegistryString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\DirectX", "Version", 256, &text)) return 0;
    int a = 0, b = 0, c = 0, d = 0;
    std::sscanf(text.c_str(), "%d.%d.%d.%d", &a, &b, &c, &d);
    return b * 256 + c;
}

int32_t BrowserVersion() {
    HMODULE lib = LoadLibraryExA("Shdocvw.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!lib) return 0;
    int32_t result = 0;
    if (auto fn = reinterpret_cast<qelsys::DllGetVersionFn>(GetProcAddress(lib, "DllGetVersion"))) {
        qelsys::DllVersionInfo info{};
        info.cbSize = sizeof info;
        if (fn(&info) >= 0) result = static_cast<int32_t>(info.dwMajorVersion * 256 + info.dwMinorVersion);
    }
    FreeLibrary(lib);
    return result;
}

std::string AdapterDescription() {
    HMODULE lib = LoadLibraryExA("d3d8.DLL", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!lib) return {};
    std::string description;
    if (auto create = reinterpret_cast<qelsys::Direct3DCreateFn>(GetProcAddress(lib, "Direct3DCreate8"))) {
        if (qelsys::Direct3D* d3d = create(220)) {
            qelsys::AdapterIdentifier id{};
            if (d3d->GetAdapterIdentifier(0, 0, &id) >= 0) {
                id.Description[sizeof id.Description - 1] = '\0';
                description = id.Description;
                if (description.size() >= 100) description.resize(99);
            }
            d3d->Release();
        }
    }
    FreeLibrary(lib);
    return description;
}

MachineReport MeasureMachine() {
    MachineReport m;
    MEMORYSTATUS status{};
    status.dwLength = sizeof status;
    GlobalMemoryStatus(&status);
    m.ram = static_cast<int32_t>(status.dwTotalPhys >> 10);
    m.cpu = MeasureProcessorMHz();
    m.dx = DirectXVersion();
    m.ie = BrowserVersion();
    m.adapter = AdapterDescription();
    return m;
}

}  // namespace qellaunch
