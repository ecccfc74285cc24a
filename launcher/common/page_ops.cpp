/*
 * Answers questions about the running system, cuts command text for the engine and shifts the
 * window that holds a child.
 */
#include "page_ops.h"

namespace qellaunch {

int32_t WindowsVersionClass() {
    if ((GetVersion() & 0xFF) != 6) return 0;
    // System libraries come from the system folder alone, never from the current or the engine folder.
    HMODULE lib = LoadLibraryExA("ieframe.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!lib) return 1;
    int32_t result = 1;
    using IsProtected = HRESULT (*)(BOOL*);
    // When the export is missing or its call fails, the answer stays 1.
    if (auto fn = reinterpret_cast<IsProtected>(GetProcAddress(lib, "IEIsProtectedModeProcess"))) {
        BOOL protectedMode = FALSE;
        if (fn(&protectedMode) >= 0 && protectedMode) result = 2;
    }
    FreeLibrary(lib);
    return result;
}

// Without a NUL, find gives npos and the whole text is kept.
std::string EngineCommand(const std::string& pageText) { return pageText.substr(0, pageText.find('\0')); }

void MoveParentWindow(HWND child, int32_t left, int32_t top) {
    HWND parent = child ? GetParent(child) : nullptr;
    if (!parent) return;
    RECT r{};
    GetWindowRect(parent, &r);
    // GetWindowRect gives screen coordinates, so the grandparent's corner is subtracted: 110
    // inside 100 with left 5 gives 15.
    if (HWND grand = GetParent(parent)) {
        RECT g{};
        GetWindowRect(grand, &g);
        r.left -= g.left;
        r.top -= g.top;
    }
    SetWindowPos(parent, nullptr, r.left + left, r.top + top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace qellaunch
