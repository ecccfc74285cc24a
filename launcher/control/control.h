#pragma once
// The launcher control: one object per embedding in a page, apartment-threaded.
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine.h"
#include "qelwin32/com.h"
#include "splash.h"

namespace qellaunch {

class ProgressDialog;

// Page interface dispatch identifiers.
enum : DISPID {
    kDispTotalSize = 1, kDispDebit, kDispTransferedSize, kDispEraseBeforeInstall, kDispLaunchQEL,
    kDispGetTirnelVersion, kDispInstallQEL, kDispQuietInstall, kDispGetInstallProgress, kDispCloseTirnel,
    kDispLoadFramework, kDispAspToQellog, kDispGetWindowsVersion, kDispSetTirnelFocus, kDispGetMachineCaps,
    kDispGetMachineInfo, kDispMoveParent, kDispSetFrameworkName
};
enum : DISPID { kEventQellogToAsp = 1, kEventTerminated = 2 };

// "scheme://host[:port]" in lower case for http and https URLs; "" for anything else.
std::string UrlOrigin(const std::string& url);

// The origins a download may reach: its first address and every redirect alike.
class OriginList {
public:
    explicit OriginList(const std::string& blankSeparated);
    void Add(const std::string& url);
    bool Allows(const std::string& url) const;

private:
    std::vector<std::string> origins_;
};

// The launcher's own settings (HKEY_LOCAL_MACHINE "software\hestrand\qelLaunch").
struct LauncherSettings {
    std::string downloadServer;  // base address ending in '/'
    std::string allowedOrigins;  // origins separated by blanks
    std::string Digest(const std::string& file) const;  // pinned SHA-256, "" when none
    // Where the engine archive may come from: the allowed origins.
    OriginList ArchiveOrigins() const { return OriginList(allowedOrigins); }
    // Where the extractor's files may come from: the download server and the allowed origins.
    OriginList ExtractorOrigins() const;
    static LauncherSettings Read();
    static constexpr const char* kKey = "software\\hestrand\\qelLaunch";
    static constexpr const char* kDefaultServer = "https://download.hestrand.example/";
};

struct MachineReport {
    int32_t ram = 0, cpu = 0, dx = 0, ie = 0;
    std::string adapter;
};
MachineReport MeasureMachine();
int32_t MeasureProcessorMHz();
int32_t DirectXVersion();
int32_t BrowserVersion();
std::string AdapterDescription();

// Live controls of the module (the engine is unloaded with the last one).
int LiveControls();

class QelLaunchCtrl final : public IDispatch,
                            public IEventSource,
                            public IInPlaceControl,
                            public ISpecifyPropertyPages,
                            public IPersistPropertyBag {
public:
    QelLaunchCtrl();
    QelLaunchCtrl(const QelLaunchCtrl&) = delete;
    QelLaunchCtrl& operator=(const QelLaunchCtrl&) = delete;

    // IUnknown (one identity for every interface).
    HRESULT QueryInterface(REFIID iid, void** out) override;
    ULONG AddRef() override;
    ULONG Release() override;
    // IDispatch: the page interface.
    HRESULT Invoke(DISPID id, uint16_t flags, DISPPARAMS* params, VARIANT* result) override;
    // IEventSource
    HRESULT Advise(IDispatch* sink, DWORD* cookie) override;
    HRESULT Unadvise(DWORD cookie) override;
    // IInPlaceControl
    HRESULT InPlaceActivate(HWND parent, const RECT* rect) override;
    HRESULT InPlaceDeactivate() override;
    HRESULT DoPropertiesVerb() override;
    // ISpecifyPropertyPages
    HRESULT GetPages(CAUUID* pages) override;
    // IPersistPropertyBag: the version and the framework's extent; the properties are not kept.
    HRESULT GetClassID(CLSID* clsid) override;
    HRESULT InitNew() override;
    HRESULT Load(IPropertyBag* bag, void* errorLog) override;
    HRESULT Save(IPropertyBag* bag, BOOL clearDirty, BOOL saveAll) override;

    // Page methods.
    void LaunchQEL(const std::string& cmd);
    int32_t GetTirnelVersion();
    int32_t InstallQEL(const std::string& url);
    int32_t QuietInstall(const std::string& url);
    int32_t GetInstallProgress() const;
    void CloseTirnel();
    int32_t LoadFramework();
    int32_t AspToQellog(const std::string& nomPile, const std::string& tableau);
    int32_t GetWindowsVersion();
    int32_t SetTirnelFocus();
    void MoveParent(int32_t left, int32_t top);
    int32_t SetFrameworkName(const std::string& name);
    void AboutBox();

    // Installation and download.
    int RunInstallation(const std::string& url);
    bool GetHTTPFile(const std::string& url, const std::string& target, ProgressDialog* dialog,
                     const OriginList& origins);
    void BkgndInstall();
    void Cancel() { m_bCancelDownload = true; }

    HWND Window() const { return m_hWnd.load(); }
    // The page thread may change it while a worker installs: read it as a copy.
    std::string Subkey() const;
    LRESULT WindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    void Fire(DISPID event, VARIANT* args, uint32_t count);

    static constexpr const char* kWindowClass = "QelLaunchCtrlWnd";

private:
    ~QelLaunchCtrl();
    LRESULT OnMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    void OnCreate(HWND hwnd);
    void OnPaint(HWND hwnd);
    int Install(const std::string& url, const std::string& subkey, ProgressDialog** dialog);
    bool FetchExtractorFile(const std::string& name, const std::string& target, ProgressDialog* dialog);
    bool WaitForProcess(HANDLE process, DWORD* exitCode);
    int Extract(const std::string& installFolder, const std::string& makerFolder);
    void DeleteVersionValue(const std::string& subkey);

    std::atomic<ULONG> m_refs{1};
    // Properties.
    std::atomic<int32_t> m_totalSize{0}, m_nDebit{0}, m_transferedSize{0}, m_eraseBeforeInstall{0};
    bool m_modified = false;
    // The extent the container gave, in 0.01 mm; 100 by 50 pixels until it gives one.
    static constexpr SIZE kDefaultExtent{2646, 1323};
    SIZE m_extent = kDefaultExtent;
    // Download.
    std::atomic<bool> m_bCancelDownload{false};
    const std::string m_strInterruptedCaption = "Transfert interrompu";
    const std::string m_strStopCaption = "Arrêt du transfert";
    const std::string m_strInterruptedText =
        "Le transfert a été interrompu.\nLe programme va essayer de reprendre le téléchargement.";
    const std::string m_strStopQuestion =
        "Le transfert n'est pas terminé.\nVoulez-vous supprimer les données partiellement récupérées?";
    // Installation.
    std::atomic<bool> m_bQuiet{false};
    HANDLE m_hInstallThread = nullptr;
    std::atomic<DWORD> m_dwInstallThreadId{0};
    std::string m_szInstallUrl;
    CRITICAL_SECTION m_csInstall{};
    std::atomic<bool> m_bInstalling{false};
    std::atomic<int32_t> m_nInstallProgress{0}, m_nInstallError{0};
    // Window.
    std::atomic<bool> m_bWindow{false};
    std::atomic<HWND> m_hWnd{nullptr};
    // Registry location.
    HKEY m_root = HKEY_LOCAL_MACHINE;
    mutable std::mutex m_subkeyMutex;
    static constexpr size_t kSubkeyCapacity = 49;
    std::string m_subkey = "software\\hestrand\\tirnel";
    Splash m_splash;
    // Event sinks.
    std::mutex m_sinkMutex;
    std::map<DWORD, IDispatch*> m_sinks;
    DWORD m_nextCookie = 1;
};

// The module's engine binding, shared by every control of the process.
EngineBinding& Engine();

}  // namespace qellaunch
