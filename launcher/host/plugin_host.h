#pragma once
// A minimal plug-in host: it loads a plug-in, gives it the host's function table and a page
// window, runs its scriptable object as a page script would, and records what the plug-in
// asks the page to evaluate. One host per process, driven from one thread.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "qelwin32/npapi.h"

namespace qelhost {

class PluginHost {
public:
    PluginHost();
    ~PluginHost();
    PluginHost(const PluginHost&) = delete;
    PluginHost& operator=(const PluginHost&) = delete;

    // Loads the library, takes its entry points and initialises it.
    bool Load(const std::string& path);
    NPError New();
    NPError SetWindow(uint32_t width, uint32_t height);
    NPError Destroy();
    // NP_Shutdown, then the library is freed.
    NPError Shutdown();

    // The plug-in's scriptable object (the host keeps one reference until Destroy).
    NPObject* Scriptable();
    // Calls a method of the scriptable object; false when the plug-in refuses the call.
    bool Invoke(const std::string& method, const std::vector<NPVariant>& args, NPVariant* result);
    static NPVariant String(const std::string& text);  // the text must outlive the call
    static NPVariant Int(int32_t value);

    // Runs what the plug-in asked to run on this thread, until `done` or `ms` have passed.
    void Pump(uint32_t ms, const std::function<bool()>& done = {});
    std::vector<std::string> Evaluated() const;
    HWND PageWindow() const { return page_; }
    NPNetscapeFuncs& HostFuncs() { return host_; }
    NPPluginFuncs& PluginFuncs() { return plugin_; }
    NP_InitializeFn Initialize() const { return initialize_; }
    NP_ShutdownFn ShutdownFn() const { return shutdown_; }
    HMODULE Library() const { return library_; }
    // Live objects and strings the host gave out and has not had back.
    static int LiveObjects();
    static int LiveStrings();

private:
    HMODULE library_ = nullptr;
    NPNetscapeFuncs host_{};
    NPPluginFuncs plugin_{};
    NP_InitializeFn initialize_ = nullptr;
    NP_ShutdownFn shutdown_ = nullptr;
    NPP_t instance_{};
    bool created_ = false;
    NPObject* scriptable_ = nullptr;
    HWND page_ = nullptr;
};

}  // namespace qelhost
