#pragma once
// The modeless download progress dialog: a bar (item 201), the transfer text (202), a Cancel
// button and three speed lights (209 slow, 210 medium, 211 fast).
#include <cstdint>
#include <string>

#include "qelwin32/winapi.h"

namespace qellaunch {

class QelLaunchCtrl;

class ProgressDialog {
public:
    explicit ProgressDialog(HWND parent);
    ProgressDialog(const ProgressDialog&) = delete;
    ProgressDialog& operator=(const ProgressDialog&) = delete;
    ~ProgressDialog();

    HWND Handle() const { return hwnd_; }
    void SetOwner(QelLaunchCtrl* owner) { owner_ = owner; }
    void SetRange(uint32_t n);
    void SetPos(uint32_t p);
    void SetLights(COLORREF slow, COLORREF medium, COLORREF fast);
    void SetText(const std::string& text);
    void CentreOnScreen();
    // Lights by rate, bar position and the transfer text.
    void Update(uint32_t rate, uint32_t step, uint64_t received, uint64_t length, DWORD elapsedMs);
    void OnCancel();
    void OnPaint();

    static constexpr const char* kClass = "QelLaunchProgress";

private:
    HWND hwnd_ = nullptr;
    QelLaunchCtrl* owner_ = nullptr;
    COLORREF lights_[3] = {0, 0, 0};
};

}  // namespace qellaunch
