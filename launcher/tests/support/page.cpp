/*
 * Plays the part of a web page that hosts the control: it registers and creates the control,
 * listens to its events, places it in a window, calls its methods and pumps messages. Create has
 * to succeed first, since the calls go through control_; Activate then gives the control its place
 * in the page's window. EventSink collects the events fired meanwhile, and Release ends the
 * connection and lets the control go.
 */
#include "page.h"

#include <chrono>
#include <cstdint>
#include <thread>

#include "qelwin32/environment.h"

namespace launchertest {

HRESULT EventSink::QueryInterface(REFIID iid, void** out) {
    if (iid == IID_IUnknown || iid == IID_IDispatch) {
        *out = static_cast<IDispatch*>(this);
        return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
}

HRESULT EventSink::Invoke(DISPID id, uint16_t, DISPPARAMS* params, VARIANT*) {
    Event e{id, {}, refs_};
    // A page's script sees a number only in an argument typed as one.
    for (uint32_t i = params ? params->cArgs : 0; i > 0; --i) {
        // DISPPARAMS holds arguments last first, so counting down from cArgs restores their order:
        // rgvarg {9, 7} is stored as 7, 9. An argument of another type becomes INT32_MIN, which
        // keeps the positions right.
        const VARIANT& v = params->rgvarg[i - 1];
        e.args.push_back(v.vt == VT_I4 ? v.lVal : INT32_MIN);
    }
    events.push_back(e);
    return S_OK;
}

Page::Page() {
    page_ = CreateWindowExA(0, "TestPage", "page", WS_VISIBLE, 0, 0, 1024, 768, nullptr, 0, nullptr);
}

Page::~Page() {
    // The control goes before the window it was activated in.
    Release();
    if (page_) DestroyWindow(page_);
}

bool Page::Create() {
    HMODULE module = LoadLibraryA(QEL_CONTROL_PATH);
    if (!module) return false;
    using Fn = HRESULT (*)();
    auto reg = reinterpret_cast<Fn>(GetProcAddress(module, "DllRegisterServer"));
    if (!reg || reg() != S_OK) return false;
    CLSID clsid;
    if (CLSIDFromProgID("QELLAUNCH.QelLaunchCtrl.1", &clsid) != S_OK) return false;
    // If a later step fails, control_ stays set and Release lets it go.
    if (CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, reinterpret_cast<void**>(&control_)) != S_OK)
        return false;
    IEventSource* source = nullptr;
    if (control_->QueryInterface(IID_IEventSource, reinterpret_cast<void**>(&source)) != S_OK) return false;
    // A connection is named by a cookie that is not 0: 0 names none.
    const bool advised = source->Advise(&sink, &cookie_) == S_OK && cookie_ != 0;
    source->Release();
    if (!advised) return false;
    FreeLibrary(module);  // the class store keeps its own reference
    return true;
}

void Page::Activate(int x, int y, int w, int h) {
    IInPlaceControl* inplace = nullptr;
    if (control_->QueryInterface(IID_IInPlaceControl, reinterpret_cast<void**>(&inplace)) != S_OK) return;
    RECT r{x, y, x + w, y + h};
    inplace->InPlaceActivate(page_, &r);
    inplace->Release();
}

void Page::Deactivate() {
    IInPlaceControl* inplace = nullptr;
    if (!control_ || control_->QueryInterface(IID_IInPlaceControl, reinterpret_cast<void**>(&inplace)) != S_OK) return;
    inplace->InPlaceDeactivate();
    inplace->Release();
}

void Page::Release() {
    if (!control_) return;
    IEventSource* source = nullptr;
    if (control_->QueryInterface(IID_IEventSource, reinterpret_cast<void**>(&source)) == S_OK) {
        source->Unadvise(cookie_);
        source->Release();
    }
    control_->Release();
    // Marks the control as gone, so the destructor's Release does nothing after a test's own.
    control_ = nullptr;
}

HRESULT Page::Call(DISPID id, std::vector<VARIANT> args, VARIANT* result, uint16_t flags) {
    std::vector<VARIANT> reversed(args.rbegin(), args.rend());
    DISPPARAMS p{reversed.data(), static_cast<uint32_t>(reversed.size())};
    const HRESULT hr = control_->Invoke(id, flags, &p, result);
    // `reversed` holds plain copies that share their strings with `args`, so only one of the two
    // is cleared; clearing both would free each string twice. The caller's strings are used up by
    // the call.
    for (VARIANT& v : args) VariantClear(&v);
    return hr;
}

int32_t Page::CallLong(DISPID id, std::vector<VARIANT> args) {
    VARIANT r;
    // Starts out empty, so a call that leaves the result alone gives INT32_MIN and not a chance
    // value.
    VariantInit(&r);
    if (Call(id, std::move(args), &r) != S_OK || r.vt != VT_I4) return INT32_MIN;
    return r.lVal;
}

void Page::Pump(int ms) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
        // Checked after the queue is emptied, so Pump(0) still dispatches what is waiting.
        if (std::chrono::steady_clock::now() >= until) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

HWND Page::ControlWindow() const { return FindWindowA("QelLaunchCtrlWnd", nullptr); }

VARIANT Page::Str(const std::string& s) {
    VARIANT v;
    v.vt = VT_BSTR;
    // Made with its length, so zero bytes inside the text survive.
    v.bstrVal = SysAllocStringLen(s.data(), static_cast<UINT>(s.size()));
    return v;
}

VARIANT Page::Long(int32_t value) {
    VARIANT v;
    v.vt = VT_I4;
    v.lVal = value;
    return v;
}

}  // namespace launchertest
