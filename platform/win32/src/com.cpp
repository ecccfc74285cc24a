// Class lookup and creation through the emulated registry, BSTRs and variants.
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

#include "qelwin32/com.h"
#include "qelwin32/environment.h"

extern "C" {
const IID IID_IUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
const IID IID_IClassFactory = {0x00000001, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
const IID IID_IDispatch = {0x00020400, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
const IID IID_IEventSource = {0xB196B284, 0xBAB4, 0x101A, {0xB6, 0x9C, 0x00, 0xAA, 0x00, 0x34, 0x1D, 0x07}};
const IID IID_IInPlaceControl = {0x7e0d4a31, 0x53f1, 0x4c0e, {0x9a, 0x5d, 0x21, 0x3b, 0x6c, 0x0e, 0x44, 0x12}};
const IID IID_IPropertyPage = {0xB196B28D, 0xBAB4, 0x101A, {0xB6, 0x9C, 0x00, 0xAA, 0x00, 0x34, 0x1D, 0x07}};
const IID IID_ISpecifyPropertyPages = {0xB196B28B, 0xBAB4, 0x101A, {0xB6, 0x9C, 0x00, 0xAA, 0x00, 0x34, 0x1D, 0x07}};
const IID IID_IPropertyBag = {0x55272A00, 0x42CB, 0x11CE, {0x81, 0x35, 0x00, 0xAA, 0x00, 0x4B, 0xB8, 0x51}};
const IID IID_IPersistPropertyBag = {0x37D84F60, 0x42CB, 0x11CE, {0x81, 0x35, 0x00, 0xAA, 0x00, 0x4B, 0xB8, 0x51}};
}

namespace {
using GetClassObjectFn = HRESULT (*)(const CLSID&, REFIID, void**);

std::mutex g_mutex;
std::map<std::string, HMODULE> g_libraries;  // loaded servers stay loaded for the process

// Reads one text value and leaves `out` untouched on failure. One byte of the buffer is held back
// so that the terminator fits even after a full 1023-byte read. Taking strlen instead of the
// reported size drops a terminator stored with the value.
bool ReadString(HKEY root, const std::string& subkey, const char* value, std::string* out) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(root, subkey.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    char buffer[1024];
    DWORD size = sizeof buffer - 1, type = 0;
    const LONG rc = RegQueryValueExA(key, value, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size);
    RegCloseKey(key);
    if (rc != ERROR_SUCCESS || type != REG_SZ) return false;
    buffer[size] = '\0';
    out->assign(buffer, std::strlen(buffer));
    return true;
}

std::atomic<int> g_failAllocations{0};  // allocations still to refuse (tests)

// Takes one refusal if any is left.
bool RefuseAllocation() {
    // A failed exchange reloads `left`, so two threads cannot spend the same refusal. With one
    // left, the thread that moves it from 1 to 0 leaves the loop with 1 and is refused; the other
    // sees 0 and is served.
    int left = g_failAllocations.load();
    while (left > 0 && !g_failAllocations.compare_exchange_weak(left, left - 1)) {
    }
    return left > 0;
}

// Stored directly in front of the characters. A BSTR points just past it, so it reads as an
// ordinary C string while its length stays within reach.
struct BstrHeader {
    UINT length;
};
}  // namespace

extern "C" {

HRESULT CoInitialize(void*) { return S_OK; }

// An empty request still asks for one byte, because malloc(0) may return null and callers take
// null as failure.
void* CoTaskMemAlloc(size_t size) { return RefuseAllocation() ? nullptr : std::malloc(size ? size : 1); }
void CoTaskMemFree(void* block) { std::free(block); }
void CoUninitialize() {}

// The text is 38 characters, braces included, and the terminator makes 39. A smaller buffer is
// refused rather than given a cut-off id.
int StringFromGUID2(const GUID& g, char* out, int size) {
    if (!out || size < 39) return 0;
    std::snprintf(out, static_cast<size_t>(size), "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", g.Data1,
                  g.Data2, g.Data3, g.Data4[0], g.Data4[1], g.Data4[2], g.Data4[3], g.Data4[4], g.Data4[5],
                  g.Data4[6], g.Data4[7]);
    return 39;
}

HRESULT CLSIDFromString(const char* text, CLSID* out) {
    if (!text || !out) return E_INVALIDARG;
    unsigned d1, d2, d3, b[8];
    // The fields go through unsigned temporaries because %x writes a whole unsigned, which would
    // run over the narrower members of CLSID. `out` is written after all eleven have converted, so
    // a failure leaves it as it was.
    if (std::sscanf(text, "{%8x-%4x-%4x-%2x%2x-%2x%2x%2x%2x%2x%2x}", &d1, &d2, &d3, &b[0], &b[1], &b[2], &b[3], &b[4],
                    &b[5], &b[6], &b[7]) != 11)
        return E_INVALIDARG;
    out->Data1 = d1;
    out->Data2 = static_cast<uint16_t>(d2);
    out->Data3 = static_cast<uint16_t>(d3);
    for (int i = 0; i < 8; ++i) out->Data4[i] = static_cast<uint8_t>(b[i]);
    return S_OK;
}

HRESULT CLSIDFromProgID(const char* progId, CLSID* out) {
    if (!progId || !out) return E_INVALIDARG;
    std::string text;
    if (!ReadString(HKEY_CLASSES_ROOT, std::string(progId) + "\\CLSID", "", &text)) return REGDB_E_CLASSNOTREG;
    return CLSIDFromString(text.c_str(), out);
}

// Goes from the class id to its registered server path, to the loaded library, to the class
// factory the library exports, and lets that factory make the object.
HRESULT CoCreateInstance(const CLSID& clsid, IUnknown* outer, DWORD, REFIID iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    char id[40];
    StringFromGUID2(clsid, id, sizeof id);
    std::string path;
    if (!ReadString(HKEY_CLASSES_ROOT, std::string("CLSID\\") + id + "\\InprocServer32", "", &path))
        return REGDB_E_CLASSNOTREG;
    HMODULE lib;
    {
        // Lookup and load share one lock, so two threads asking for the same path load it once.
        // The lock ends before the server's code is asked for its factory, so creating an object
        // can call back into this function.
        std::lock_guard lock(g_mutex);
        auto it = g_libraries.find(path);
        if (it == g_libraries.end()) {
            if (path.empty() || path[0] != '/') return REGDB_E_CLASSNOTREG;  // servers are named in full
            lib = LoadLibraryA(path.c_str());
            if (!lib) return REGDB_E_CLASSNOTREG;
            g_libraries[path] = lib;
        } else {
            lib = it->second;
        }
    }
    auto get = reinterpret_cast<GetClassObjectFn>(GetProcAddress(lib, "DllGetClassObject"));
    if (!get) return REGDB_E_CLASSNOTREG;
    IClassFactory* factory = nullptr;
    HRESULT hr = get(clsid, IID_IClassFactory, reinterpret_cast<void**>(&factory));
    // A server that answers S_OK without a factory is turned into an error, so the caller does not
    // see success with a null object.
    if (hr != S_OK || !factory) return hr == S_OK ? CLASS_E_CLASSNOTAVAILABLE : hr;
    hr = factory->CreateInstance(outer, iid, out);
    // The factory was needed for this one creation. Its reference is dropped whether or not
    // CreateInstance succeeded.
    factory->Release();
    return hr;
}

// One block holds header, bytes and terminator: "abc" takes 4 + 3 + 1 = 8 bytes. `length` leaves
// out the terminator and may span zero bytes. Null `text` gives a zero-filled string for the
// caller to write into.
BSTR SysAllocStringLen(const char* text, UINT length) {
    auto* block = static_cast<char*>(std::malloc(sizeof(BstrHeader) + length + 1));
    if (!block) return nullptr;
    reinterpret_cast<BstrHeader*>(block)->length = length;
    char* s = block + sizeof(BstrHeader);
    if (text) std::memcpy(s, text, length);
    else std::memset(s, 0, length);
    s[length] = '\0';
    return s;
}

BSTR SysAllocString(const char* text) {
    return text ? SysAllocStringLen(text, static_cast<UINT>(std::strlen(text))) : nullptr;
}

// Steps back to the start of the block malloc returned. A pointer from elsewhere, or one moved
// along the string, must not come here.
void SysFreeString(BSTR s) {
    if (s) std::free(s - sizeof(BstrHeader));
}

// Reads the stored count, so embedded zeros do not shorten it. The unit is bytes of UTF-8, not
// characters.
UINT SysStringLen(BSTR s) { return s ? reinterpret_cast<BstrHeader*>(s - sizeof(BstrHeader))->length : 0; }

void VariantInit(VARIANT* v) {
    if (!v) return;
    std::memset(v, 0, sizeof *v);
    v->vt = VT_EMPTY;
}

// Reads `vt` first, so the variant must have been initialised. The reset to VT_EMPTY means that
// clearing it again does not free the string twice.
HRESULT VariantClear(VARIANT* v) {
    if (!v) return E_INVALIDARG;
    if (v->vt == VT_BSTR) SysFreeString(v->bstrVal);
    VariantInit(v);
    return S_OK;
}
}

namespace qelwin32 {
// Replaces whatever count was left, so 0 turns refusals off. It acts on CoTaskMemAlloc; the BSTR
// functions call malloc directly and are not affected.
void FailAllocations(int count) { g_failAllocations = count; }
}  // namespace qelwin32
