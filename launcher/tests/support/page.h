#pragma once
// A page that embeds the launcher control: registers the module, creates the control by its
// ProgID, places it in a page window, calls its page interface by DISPID and collects events.
#include <string>
#include <vector>

#include "qelwin32/com.h"

namespace launchertest {

struct Event {
    DISPID id;
    std::vector<int32_t> args;  // each one's number; INT32_MIN where it is not a VT_I4
    ULONG refs = 0;             // the references the sink held while it heard the event
};

class EventSink final : public IDispatch {
public:
    HRESULT QueryInterface(REFIID iid, void** out) override;
    ULONG AddRef() override { return ++refs_; }
    ULONG Release() override { return --refs_; }  // owned by the page
    ULONG Refs() const { return refs_; }
    HRESULT Invoke(DISPID id, uint16_t flags, DISPPARAMS* params, VARIANT* result) override;
    std::vector<Event> events;

private:
    ULONG refs_ = 1;
};

class Page {
public:
    Page();
    ~Page();
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    bool Create();                       // registers the module and creates a control
    void Activate(int x = 0, int y = 0, int w = 640, int h = 480);  // in-place, in the page window
    void Deactivate();
    void Release();                      // the page lets the control go
    HRESULT Call(DISPID id, std::vector<VARIANT> args, VARIANT* result = nullptr, uint16_t flags = DISPATCH_METHOD);
    int32_t CallLong(DISPID id, std::vector<VARIANT> args = {});
    // Runs the page thread's messages for up to `ms` (bounded).
    void Pump(int ms = 0);
    HWND ControlWindow() const;
    HWND PageWindow() const { return page_; }
    IDispatch* Control() const { return control_; }
    EventSink sink;

    static VARIANT Str(const std::string& s);  // owned by the caller: free with VariantClear
    static VARIANT Long(int32_t v);

private:
    IDispatch* control_ = nullptr;
    DWORD cookie_ = 0;
    HWND page_ = nullptr;
};

}  // namespace launchertest
