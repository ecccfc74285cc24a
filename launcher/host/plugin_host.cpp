#include "plugin_host.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>
#include <thread>

#include "qelwin32/environment.h"

namespace qelhost {
namespace {

constexpr UINT kAsyncCall = WM_APP + 0x3FF;

std::atomic<int> g_liveObjects{0}, g_liveStrings{0};
std::mutex g_mutex;
std::set<std::string> g_identifiers;
std::vector<std::string> g_evaluated;
DWORD g_hostThread = 0;

struct HostObject {
    NPObject base;
    int kind;  // 0 window, 1 document
};

NPObject* NewHostObject(int kind);

bool HostGetProperty(NPObject* obj, NPIdentifier name, NPVariant* result) {
    auto* host = reinterpret_cast<HostObject*>(obj);
    if (host->kind == 0 && *static_cast<std::string*>(name) == "document") {
        result->type = NPVariantType_Object;
        result->value.objectValue = NewHostObject(1);
        return true;
    }
    return false;
}

NPClass g_hostClass = {3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, HostGetProperty,
                       nullptr, nullptr, nullptr, nullptr};

NPObject* NewHostObject(int kind) {
    auto* o = static_cast<HostObject*>(std::calloc(1, sizeof(HostObject)));
    o->base._class = &g_hostClass;
    o->base.referenceCount = 1;
    o->kind = kind;
    ++g_liveObjects;
    return &o->base;
}

NPObject* CreateObject(NPP npp, NPClass* cls) {
    if (!cls) return nullptr;
    NPObject* o = cls->allocate ? cls->allocate(npp, cls) : static_cast<NPObject*>(std::calloc(1, sizeof(NPObject)));
    if (!o) return nullptr;
    o->_class = cls;
    o->referenceCount = 1;
    ++g_liveObjects;
    return o;
}

NPObject* RetainObject(NPObject* o) {
    if (o) ++o->referenceCount;
    return o;
}

void ReleaseObject(NPObject* o) {
    if (!o || --o->referenceCount) return;
    --g_liveObjects;
    if (o->_class && o->_class->deallocate) o->_class->deallocate(o);
    else std::free(o);
}

NPIdentifier GetStringIdentifier(const char* name) {
    std::lock_guard lock(g_mutex);
    auto it = g_identifiers.insert(name ? name : "").first;
    return const_cast<std::string*>(&*it);
}

char* Utf8FromIdentifier(NPIdentifier id) {
    if (!id) return nullptr;
    const std::string& s = *static_cast<std::string*>(id);
    char* copy = static_cast<char*>(std::malloc(s.size() + 1));
    std::memcpy(copy, s.c_str(), s.size() + 1);
    ++g_liveStrings;
    return copy;
}

void MemFree(void* p) {
    if (!p) return;
    --g_liveStrings;
    std::free(p);
}

void* MemAlloc(uint32_t size) {
    ++g_liveStrings;
    return std::malloc(size);
}

NPError GetValue(NPP, NPNVariable variable, void* out) {
    if (variable != NPNVWindowNPObject || !out) return NPERR_GENERIC_ERROR;
    *static_cast<NPObject**>(out) = NewHostObject(0);
    return NPERR_NO_ERROR;
}

bool GetProperty(NPP, NPObject* obj, NPIdentifier name, NPVariant* result) {
    if (!obj || !obj->_class || !obj->_class->getProperty) return false;
    return obj->_class->getProperty(obj, name, result);
}

bool Evaluate(NPP, NPObject* obj, NPString* script, NPVariant* result) {
    if (GetCurrentThreadId() != g_hostThread) std::abort();  // scripting belongs to the host's thread
    if (!obj || !script) return false;
    const std::string text(script->UTF8Characters, script->UTF8Length);
    {
        std::lock_guard lock(g_mutex);
        g_evaluated.push_back(text);
    }
    qelwin32::Record("page", text);
    if (result) result->type = NPVariantType_Void;
    return true;
}

void ReleaseVariantValue(NPVariant* v) {
    if (!v) return;
    if (v->type == NPVariantType_Object) ReleaseObject(v->value.objectValue);
    v->type = NPVariantType_Void;
}

struct AsyncCall {
    void (*fn)(void*);
    void* data;
};

void PluginThreadAsyncCall(NPP, void (*fn)(void*), void* data) {
    PostThreadMessageA(g_hostThread, kAsyncCall, 0, reinterpret_cast<LPARAM>(new AsyncCall{fn, data}));
}

}  // namespace

PluginHost::PluginHost() {
    g_hostThread = GetCurrentThreadId();
    host_.size = sizeof host_;
    host_.version = 0x0016;
    host_.getvalue = GetValue;
    host_.createobject = CreateObject;
    host_.retainobject = RetainObject;
    host_.releaseobject = ReleaseObject;
    host_.getstringidentifier = GetStringIdentifier;
    host_.utf8fromidentifier = Utf8FromIdentifier;
    host_.getproperty = GetProperty;
    host_.evaluate = Evaluate;
    host_.releasevariantvalue = ReleaseVariantValue;
    host_.memfree = MemFree;
    host_.memalloc = MemAlloc;
    host_.pluginthreadasynccall = PluginThreadAsyncCall;
    plugin_.size = sizeof plugin_;
    std::lock_guard lock(g_mutex);
    g_evaluated.clear();
}

PluginHost::~PluginHost() {
    if (library_) Shutdown();
    if (page_) DestroyWindow(page_);
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        if (msg.message == kAsyncCall) delete reinterpret_cast<AsyncCall*>(msg.lParam);
}

bool PluginHost::Load(const std::string& path) {
    library_ = LoadLibraryA(path.c_str());
    if (!library_) return false;
    auto entry = reinterpret_cast<NP_GetEntryPointsFn>(GetProcAddress(library_, "NP_GetEntryPoints"));
    initialize_ = reinterpret_cast<NP_InitializeFn>(GetProcAddress(library_, "NP_Initialize"));
    shutdown_ = reinterpret_cast<NP_ShutdownFn>(GetProcAddress(library_, "NP_Shutdown"));
    if (!entry || !initialize_ || !shutdown_ || entry(&plugin_) != NPERR_NO_ERROR ||
        initialize_(&host_) != NPERR_NO_ERROR) {
        FreeLibrary(library_);
        library_ = nullptr;
        return false;
    }
    return true;
}

NPError PluginHost::New() {
    created_ = true;
    return plugin_.newp("application/x-tirnel", &instance_, 1, 0, nullptr, nullptr, nullptr);
}

NPError PluginHost::SetWindow(uint32_t width, uint32_t height) {
    if (!page_) page_ = CreateWindowExA(0, "QelHostPage", "page", WS_VISIBLE, 0, 0, 1024, 768, nullptr, 0, nullptr);
    NPWindow window{page_, 0, 0, width, height};
    return plugin_.setwindow(&instance_, &window);
}

NPError PluginHost::Destroy() {
    if (scriptable_) ReleaseObject(scriptable_);
    scriptable_ = nullptr;
    created_ = false;
    return plugin_.destroy(&instance_, nullptr);
}

NPError PluginHost::Shutdown() {
    if (created_) Destroy();
    const NPError e = shutdown_ ? shutdown_() : NPERR_NO_ERROR;
    Pump(0);
    if (library_) FreeLibrary(library_);
    library_ = nullptr;
    return e;
}

NPObject* PluginHost::Scriptable() {
    if (!scriptable_) {
        NPObject* o = nullptr;
        if (plugin_.getvalue(&instance_, NPPVpluginScriptableNPObject, &o) != NPERR_NO_ERROR) return nullptr;
        scriptable_ = o;
    }
    return scriptable_;
}

bool PluginHost::Invoke(const std::string& method, const std::vector<NPVariant>& args, NPVariant* result) {
    NPObject* o = Scriptable();
    if (!o || !o->_class->invoke) return false;
    result->type = NPVariantType_Void;
    return o->_class->invoke(o, GetStringIdentifier(method.c_str()), args.data(), static_cast<uint32_t>(args.size()),
                             result);
}

NPVariant PluginHost::String(const std::string& text) {
    NPVariant v{};
    v.type = NPVariantType_String;
    v.value.stringValue = NPString{text.c_str(), static_cast<uint32_t>(text.size())};
    return v;
}

NPVariant PluginHost::Int(int32_t value) {
    NPVariant v{};
    v.type = NPVariantType_Int32;
    v.value.intValue = value;
    return v;
}

void PluginHost::Pump(uint32_t ms, const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == kAsyncCall) {
                auto* call = reinterpret_cast<AsyncCall*>(msg.lParam);
                call->fn(call->data);
                delete call;
            } else {
                DispatchMessageA(&msg);
            }
        }
        if ((done && done()) || std::chrono::steady_clock::now() >= until) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

std::vector<std::string> PluginHost::Evaluated() const {
    std::lock_guard lock(g_mutex);
    return g_evaluated;
}

int PluginHost::LiveObjects() { return g_liveObjects; }
int PluginHost::LiveStrings() { return g_liveStrings; }

}  // namespace qelhost
