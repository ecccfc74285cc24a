// One file over HTTP into a temporary file beside the target, resumed when the server
// honours the range for an unchanged file, and the progress dialog that shows it.
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>

#include "control.h"
#include "progress.h"
#include "qelwin32/environment.h"
#include "qelwin32/internet.h"
#include "util.h"

namespace qellaunch {
namespace {

constexpr const char* kAgent = "Mozilla/4.0 (compatible; MSIE 4.01; Windows 98)";
constexpr DWORD kBlock = 4096;
constexpr uint64_t kDisplayStep = 100000;

// Dialog units of the 8-point font, in pixels.
int Dx(int du) { return du * 3 / 2; }
int Dy(int du) { return du * 13 / 8; }

LRESULT CALLBACK DialogProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    auto* dlg = reinterpret_cast<ProgressDialog*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (msg == WM_CREATE) {
        dlg = static_cast<ProgressDialog*>(reinterpret_cast<CREATESTRUCTA*>(lp)->lpCreateParams);
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<intptr_t>(dlg));
        return 0;
    }
    if (!dlg) return DefWindowProcA(hwnd, msg, wp, lp);
    switch (msg) {
    case WM_COMMAND:
        if (LOWORD(wp) == IDCANCEL) dlg->OnCancel();
        return 0;
    case WM_KEYDOWN:
        if (wp == 0x1B) dlg->OnCancel();  // Escape
        return 0;
    case WM_CLOSE: dlg->OnCancel(); return 0;
    case WM_PAINT: dlg->OnPaint(); return 0;
    default: return DefWindowProcA(hwnd, msg, wp, lp);
    }
}

struct Registrar {
    Registrar() { RegisterWindowProc(ProgressDialog::kClass, DialogProc); }
} g_registrar;

bool FileSize(const std::string& path, uint64_t* size) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    *size = static_cast<uint64_t>(st.st_size);
    return true;
}

std::string FirstLine(const std::string& path, size_t limit) {
    std::ifstream in(path, std::ios::binary);
    std::string line;
    if (!in || !std::getline(in, line)) return {};
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line.substr(0, limit);
}

bool WriteText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out.flush());
}

std::string Header(HINTERNET request, DWORD info, DWORD capacity) {
    std::string buffer(capacity + 1, '\0');
    DWORD length = capacity + 1;
    if (!HttpQueryInfoA(request, info, buffer.data(), &length, nullptr)) return {};
    buffer.resize(length);
    return buffer;
}

// "bytes <start>-<end>/<total>": the start and the total (0 when unknown).
bool ParseContentRange(const std::string& text, uint64_t* start, uint64_t* total) {
    unsigned long long a = 0, b = 0, t = 0;
    char star = 0;
    if (std::sscanf(text.c_str(), "bytes %llu-%llu/%llu", &a, &b, &t) == 3) {
        *start = a;
        *total = t;
        return true;
    }
    if (std::sscanf(text.c_str(), "bytes %llu-%llu/%c", &a, &b, &star) == 3 && star == '*') {
        *start = a;
        *total = 0;
        return true;
    }
    return false;
}

constexpr int kMaxRedirects = 5;
constexpr DWORD kRequestFlags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_PRAGMA_NOCACHE;

bool IsRedirect(int status) { return status == 301 || status == 302 || status == 303 || status == 307 || status == 308; }

// Opens `url` and follows its redirects here rather than in the HTTP layer, so that no address
// off `origins` is ever asked for; null when one is, after too many hops, or on failure.
HINTERNET OpenWithinOrigins(HINTERNET session, const std::string& url, const std::string& headers,
                            const OriginList& origins) {
    std::string where = url;
    for (int hop = 0;; ++hop) {
        if (!origins.Allows(where)) {
            DebugLog("qelLaunch: address refused: %s\n", where.c_str());
            return nullptr;
        }
        HINTERNET request = InternetOpenUrlA(session, where.c_str(), headers.empty() ? nullptr : headers.c_str(),
                                             static_cast<DWORD>(-1), kRequestFlags | INTERNET_FLAG_NO_AUTO_REDIRECT, 0);
        if (!request || !IsRedirect(LeadingInteger(Header(request, HTTP_QUERY_STATUS_CODE, 31)))) return request;
        const std::string location = Header(request, HTTP_QUERY_LOCATION, 2047);
        InternetCloseHandle(request);
        char next[2048];
        DWORD length = sizeof next;
        if (hop == kMaxRedirects || location.empty() ||
            !InternetCombineUrlA(where.c_str(), location.c_str(), next, &length, 0))
            return nullptr;
        where = next;
    }
}

struct Connection {
    HINTERNET session = nullptr, request = nullptr;
    ~Connection() {
        if (request) InternetCloseHandle(request);
        if (session) InternetCloseHandle(session);
    }
};

}  // namespace

ProgressDialog::ProgressDialog(HWND parent) {
    hwnd_ = CreateWindowExA(0, kClass, "Dialog", WS_POPUP, 0, 0, Dx(191), Dy(70), parent, 0, this);
    if (!hwnd_) return;
    CreateWindowExA(0, "BUTTON", "Cancel", WS_CHILD | WS_VISIBLE, Dx(134), Dy(4), Dx(50), Dy(14), hwnd_, IDCANCEL,
                    nullptr);
    CreateWindowExA(0, "msctls_progress32", "", WS_CHILD | WS_VISIBLE, Dx(7), Dy(55), Dx(177), Dy(8), hwnd_, 201,
                    nullptr);
    CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, Dx(7), Dy(4), Dx(120), Dy(48), hwnd_, 202, nullptr);
    CreateWindowExA(0, "STATIC", ">2000kbps", WS_CHILD | WS_VISIBLE, Dx(135), Dy(20), Dx(36), Dy(8), hwnd_, 0, nullptr);
    CreateWindowExA(0, "STATIC", ">1000kbps", WS_CHILD | WS_VISIBLE, Dx(135), Dy(31), Dx(36), Dy(8), hwnd_, 0, nullptr);
    CreateWindowExA(0, "STATIC", "<1000kbps", WS_CHILD | WS_VISIBLE, Dx(135), Dy(42), Dx(36), Dy(8), hwnd_, 0, nullptr);
    for (const auto& [id, y] : {std::pair{211, 19}, std::pair{210, 30}, std::pair{209, 41}})
        CreateWindowExA(0, "BUTTON", "", WS_CHILD | WS_VISIBLE, Dx(176), Dy(y), Dx(8), Dy(9), hwnd_,
                        static_cast<uintptr_t>(id), nullptr);
}

ProgressDialog::~ProgressDialog() {
    if (hwnd_ && IsWindow(hwnd_)) DestroyWindow(hwnd_);
}

void ProgressDialog::SetRange(uint32_t n) {
    SendMessageA(GetDlgItem(hwnd_, 201), PBM_SETRANGE, 0, static_cast<LPARAM>(MAKELONG(0, static_cast<WORD>(n))));
}

void ProgressDialog::SetPos(uint32_t p) {
    HWND bar = GetDlgItem(hwnd_, 201);
    SendMessageA(bar, PBM_SETPOS, p, 0);
    SendMessageA(bar, PBM_SETBARCOLOR, 0, static_cast<LPARAM>(RGB(0, 200, 0)));
}

void ProgressDialog::SetLights(COLORREF slow, COLORREF medium, COLORREF fast) {
    lights_[0] = slow;
    lights_[1] = medium;
    lights_[2] = fast;
    InvalidateRect(hwnd_, nullptr, TRUE);
}

void ProgressDialog::SetText(const std::string& text) { SetWindowTextA(GetDlgItem(hwnd_, 202), text.c_str()); }

void ProgressDialog::OnCancel() {
    if (owner_) owner_->Cancel();
    ShowWindow(hwnd_, SW_HIDE);
}

void ProgressDialog::OnPaint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd_, &ps);
    for (int i = 0; i < 3; ++i) {
        RECT item{}, dialog{};
        if (!GetWindowRect(GetDlgItem(hwnd_, 209 + i), &item) || !GetWindowRect(hwnd_, &dialog)) continue;
        RECT local{item.left - dialog.left, item.top - dialog.top, item.right - dialog.left, item.bottom - dialog.top};
        FillRectColor(dc, &local, lights_[i]);
    }
    EndPaint(hwnd_, &ps);
}

void ProgressDialog::CentreOnScreen() {
    int w = 0, h = 0;
    qelwin32::GetScreenSize(&w, &h);
    RECT r{};
    GetWindowRect(hwnd_, &r);
    SetWindowPos(hwnd_, nullptr, (w - (r.right - r.left)) / 2, (h - (r.bottom - r.top)) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER);
    InvalidateRect(hwnd_, nullptr, TRUE);
}

void ProgressDialog::Update(uint32_t rate, uint32_t step, uint64_t received, uint64_t length, DWORD elapsedMs) {
    if (rate < 100) SetLights(RGB(255, 0, 0), 0, 0);
    else if (rate < 200) SetLights(0, RGB(255, 130, 0), 0);
    else SetLights(0, 0, RGB(0, 255, 0));
    SetPos(step);
    SetText(TransferText(received, length, rate, elapsedMs));
}

bool QelLaunchCtrl::GetHTTPFile(const std::string& url, const std::string& target, ProgressDialog* dialog,
                                const OriginList& origins) {
    const DWORD start = GetTickCount();
    if (target.size() >= MAX_PATH) return false;
    const size_t dot = target.rfind('.');
    const size_t sep = target.find_last_of("/\\");
    if (dot == std::string::npos || (sep != std::string::npos && dot < sep) || target.size() - dot - 1 > 4)
        return false;
    const std::string stem = target.substr(0, dot + 1);
    const std::string tempFile = stem + "tmp", dateFile = stem + "inf";
    if (dialog) dialog->SetOwner(this);
    m_bCancelDownload = false;
    m_nDebit = m_transferedSize = m_totalSize = 0;
    uint64_t lastStep = 0, previousBytes = 0;
    uint64_t reached = 0;  // the furthest byte an attempt of this call has held
    DWORD previousTick = 0;
    const bool onWorker = GetCurrentThreadId() == m_dwInstallThreadId.load();

    for (;;) {
        Connection c;
        c.session = InternetOpenA(kAgent, INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
        if (!c.session) return false;
        // Resume only from data whose server copy is known: the stored date makes the range
        // conditional, so a changed file comes back whole.
        uint64_t offset = 0;
        const bool haveTemp = FileSize(tempFile, &offset);
        const std::string storedDate = FirstLine(dateFile, 259);
        std::string extra;
        if (haveTemp && offset > 0 && !storedDate.empty())
            extra = "Range: bytes=" + std::to_string(offset) + "-\r\nIf-Range: " + storedDate + "\r\n";
        c.request = OpenWithinOrigins(c.session, url, extra, origins);
        if (!c.request) return false;
        const int status = LeadingInteger(Header(c.request, HTTP_QUERY_STATUS_CODE, 31));
        const uint64_t contentLength =
            static_cast<uint64_t>(std::strtoull(Header(c.request, HTTP_QUERY_CONTENT_LENGTH, 31).c_str(), nullptr, 10));
        const std::string serverDate = Header(c.request, HTTP_QUERY_LAST_MODIFIED, 259);
        uint64_t received = 0, length = contentLength;
        bool append = false;
        if (status == 206 && !extra.empty()) {
            // A server may answer the range whatever If-Range said: a part of another copy
            // must not be joined to the stored one, which is dropped for a transfer from 0.
            if (serverDate != storedDate) {
                DebugLog("qelLaunch: the server's copy changed: the transfer starts over\n");
                if (!DeleteFileA(tempFile.c_str())) return false;
                continue;
            }
            uint64_t rangeStart = 0, total = 0;
            if (!ParseContentRange(Header(c.request, HTTP_QUERY_CONTENT_RANGE, 100), &rangeStart, &total) ||
                rangeStart != offset) {
                DebugLog("qelLaunch: range answer does not match the stored data\n");
                return false;
            }
            received = offset;
            length = total ? total : offset + contentLength;
            append = true;
        } else if (status == 200) {
            if (!WriteText(dateFile, serverDate)) return false;  // the data now belongs to this copy
        } else {
            DebugLog("qelLaunch: HTTP status %d for %s\n", status, url.c_str());
            return false;
        }
        m_totalSize = static_cast<int32_t>(static_cast<uint32_t>(length) / 1000);
        DebugLog("qelLaunch: m_totalSize=%d\n", m_totalSize.load());
        if (dialog) {
            dialog->SetRange(static_cast<uint32_t>(m_totalSize.load()) / 100);
            ShowWindow(dialog->Handle(), SW_SHOWNORMAL);
            dialog->CentreOnScreen();
            SetWindowTextA(dialog->Handle(), "Téléchargement de Tirnel en cours...");
        }
        std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(tempFile.c_str(), append ? "ab" : "wb"), std::fclose);
        if (!out) return false;
        reached = std::max(reached, received);
        bool failed = false;
        char block[kBlock];
        while (!m_bCancelDownload) {
            MSG msg;
            while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
                if (msg.message == WM_QUIT) return false;  // the partial data stays
                if (!onWorker) DispatchMessageA(&msg);
            }
            if (m_bCancelDownload) break;
            Sleep(1);
            DWORD got = 0;
            if (!InternetReadFile(c.request, block, kBlock, &got)) {
                failed = true;
                break;
            }
            if (got == 0) break;
            if (std::fwrite(block, 1, got, out.get()) != got) {
                failed = true;
                break;
            }
            received += got;
            const uint64_t step = received / kDisplayStep;
            if (step > lastStep) {
                const DWORD now = GetTickCount();
                const DWORD dt = now - previousTick;
                previousTick = now;
                if (static_cast<int32_t>(dt) > 0) {
                    m_nDebit = static_cast<int32_t>(static_cast<uint32_t>(received - previousBytes) / dt);
                    previousBytes = received;
                }
                if (dialog)
                    dialog->Update(static_cast<uint32_t>(m_nDebit.load()), static_cast<uint32_t>(step), received, length,
                                   GetTickCount() - start);
            }
            m_transferedSize = static_cast<int32_t>(static_cast<uint32_t>(received) / 1000);
            DebugLog("qelLaunch: m_totalSize=%d, m_transferedSize=%d\n", m_totalSize.load(), m_transferedSize.load());
            lastStep = step;
        }
        const bool flushed = std::fflush(out.get()) == 0;
        out.reset();
        if (m_bCancelDownload) {
            if (MessageBoxA(m_hWnd.load(), m_strStopQuestion.c_str(), m_strStopCaption.c_str(), MB_YESNO) == IDYES)
                DeleteFileA(tempFile.c_str());
            return false;
        }
        if (!flushed) return false;
        const bool complete = !failed && (contentLength == 0 && status == 200 ? true : received >= length);
        if (complete) {
            std::remove(target.c_str());
            if (std::rename(tempFile.c_str(), target.c_str()) != 0) return false;
            DeleteFileA(dateFile.c_str());
            return true;
        }
        // A server that never lets the data get further would be asked for ever; one that
        // starts again from 0 must at least pass the point already reached.
        if (received <= reached) return false;
        reached = received;
        MessageBoxA(m_hWnd.load(), m_strInterruptedText.c_str(), m_strInterruptedCaption.c_str(), MB_OK);
    }
}

}  // namespace qellaunch
