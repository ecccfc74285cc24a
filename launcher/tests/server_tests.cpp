// The control's module as a COM server, through the project's COM and window layer: its type
// library and registration, its property page, its About box, its version block and its
// property exchange.
#include <dlfcn.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <new>
#include <thread>
#include <tuple>

#include "failing_nothrow_new.h"
#include "fixture.h"
#include "layer_watch.h"
#include "page.h"
#include "qelwin32/dialog.h"
#include "qelwin32/typelib.h"

// The layer's LoadTypeLib, but for a test that takes the type library away from every module.
namespace {
std::atomic<bool> g_noTypeLibraries{false};
}  // namespace

extern "C" HRESULT LoadTypeLib(const char* file, ITypeLib** lib) {
    static const auto load = reinterpret_cast<HRESULT (*)(const char*, ITypeLib**)>(::dlsym(RTLD_NEXT, "LoadTypeLib"));
    if (g_noTypeLibraries) {
        if (lib) *lib = nullptr;
        return TYPE_E_CANTLOADLIBRARY;
    }
    return load(file, lib);
}

namespace launchertest {
namespace {

using Entry = HRESULT (*)();

std::string Default(const std::string& subkey, const char* name = "") {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CLASSES_ROOT, subkey.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return "<no key>";
    char buffer[1024];
    DWORD size = sizeof buffer, type = 0;
    const LONG rc = RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size);
    RegCloseKey(key);
    return rc == ERROR_SUCCESS ? std::string(buffer, size) : "<no value>";
}

std::string Text(const GUID& g) {
    char text[40];
    StringFromGUID2(g, text, sizeof text);
    return text;
}

struct Child {
    std::string cls, text;
    int id;
    DWORD style;
    HWND hwnd = nullptr;  // not compared
    bool operator==(const Child& o) const { return cls == o.cls && text == o.text && id == o.id && style == o.style; }
};
std::vector<Child> Children(HWND parent) {
    std::vector<Child> out;
    EnumChildWindows(
        parent,
        [](HWND hwnd, LPARAM param) -> BOOL {
            char cls[64] = {}, text[256] = {};
            GetClassNameA(hwnd, cls, sizeof cls);
            GetWindowTextA(hwnd, text, sizeof text);
            reinterpret_cast<std::vector<Child>*>(param)->push_back(
                Child{cls, text, GetDlgCtrlID(hwnd), static_cast<DWORD>(GetWindowLongPtrA(hwnd, GWL_STYLE)), hwnd});
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&out));
    return out;
}

class ControlServerTest : public LauncherTest {
protected:
    void SetUp() override {
        LauncherTest::SetUp();
        module_ = LoadLibraryA(QEL_CONTROL_PATH);
        ASSERT_NE(module_, nullptr);
        ASSERT_TRUE(page_.Create());  // registers the module
        ASSERT_EQ(CLSIDFromProgID("QELLAUNCH.QelLaunchCtrl.1", &control_), S_OK);
        ASSERT_EQ(CLSIDFromProgID("QELLAUNCH.QelLaunchPropPage.1", &propPage_), S_OK);
        ASSERT_EQ(CLSIDFromString(Default("CLSID\\" + Text(control_) + "\\TypeLib").c_str(), &libid_), S_OK);
    }
    void TearDown() override {
        qelwin32::SetDialogHandler(nullptr);
        for (const char* key :
             {"HKEY_CLASSES_ROOT\\TypeLib", "HKEY_CLASSES_ROOT\\CLSID", "HKEY_CLASSES_ROOT\\Interface"})
            qelwin32::SetRegistryKeyReadOnly(key, false);
        page_.Release();
        FreeLibrary(module_);
        LauncherTest::TearDown();
    }
    HRESULT Call(const char* entry) { return reinterpret_cast<Entry>(GetProcAddress(module_, entry))(); }
    template <class I>
    I* Query(const IID& iid) {
        void* out = nullptr;
        EXPECT_EQ(page_.Control()->QueryInterface(iid, &out), S_OK);
        return static_cast<I*>(out);
    }

    HMODULE module_ = nullptr;
    Page page_;
    CLSID control_{}, propPage_{}, libid_{};
};

TEST_F(ControlServerTest, TypeLibraryIsRegisteredAndDescribesThePageInterface) {
    const std::string version = "TypeLib\\" + Text(libid_) + "\\1.0";
    EXPECT_EQ(Default(version), "qelLaunch ActiveX Control module");
    EXPECT_EQ(std::filesystem::canonical(Default(version + "\\409\\win32")), std::filesystem::canonical(QEL_CONTROL_PATH));
    EXPECT_EQ(Default(version + "\\FLAGS"), "0");
    EXPECT_EQ(std::filesystem::canonical(Default(version + "\\HELPDIR")),
              std::filesystem::canonical(QEL_CONTROL_PATH).parent_path());
    ITypeLib* lib = nullptr;
    ASSERT_EQ(LoadRegTypeLib(libid_, 1, 0, 0x409, &lib), S_OK);
    TLIBATTR* attr = nullptr;
    ASSERT_EQ(lib->GetLibAttr(&attr), S_OK);
    EXPECT_TRUE(attr->guid == libid_);
    EXPECT_EQ(attr->wMajorVerNum, 1);
    EXPECT_EQ(attr->wMinorVerNum, 0);
    EXPECT_EQ(attr->lcid, 0x409u);
    lib->ReleaseTLibAttr(attr);
    BSTR name = nullptr, doc = nullptr, help = nullptr;
    ASSERT_EQ(lib->GetDocumentation(-1, &name, &doc, nullptr, &help), S_OK);
    EXPECT_EQ(Take(name), "QELLAUNCHLib");
    EXPECT_EQ(Take(doc), "qelLaunch ActiveX Control module");
    EXPECT_EQ(Take(help), "qelLaunch.hlp");

    const struct {
        const char* name;
        TYPEKIND kind;
        WORD flags;
        const char* help;
        WORD funcs, vars, impls;
    } types[] = {
        {"_DQelLaunch", TKIND_DISPATCH, TYPEFLAG_FHIDDEN | TYPEFLAG_FDISPATCHABLE, "Dispatch interface for QelLaunch Control",
         15, 4, 0},
        {"_DQelLaunchEvents", TKIND_DISPATCH, TYPEFLAG_FDISPATCHABLE, "Event interface for QelLaunch Control", 2, 0, 0},
        {"QelLaunch", TKIND_COCLASS, TYPEFLAG_FCANCREATE | TYPEFLAG_FCONTROL, "QelLaunch Control", 0, 0, 2},
    };
    ASSERT_EQ(lib->GetTypeInfoCount(), 3u);
    std::vector<ITypeInfo*> infos(3);
    std::vector<GUID> guids(3);
    for (UINT i = 0; i < 3; ++i) {
        ASSERT_EQ(lib->GetTypeInfo(i, &infos[i]), S_OK);
        TYPEATTR* t = nullptr;
        ASSERT_EQ(infos[i]->GetTypeAttr(&t), S_OK);
        guids[i] = t->guid;
        EXPECT_EQ(t->typekind, types[i].kind) << types[i].name;
        EXPECT_EQ(t->wTypeFlags, types[i].flags) << types[i].name;
        EXPECT_EQ(t->cFuncs, types[i].funcs) << types[i].name;
        EXPECT_EQ(t->cVars, types[i].vars) << types[i].name;
        EXPECT_EQ(t->cImplTypes, types[i].impls) << types[i].name;
        infos[i]->ReleaseTypeAttr(t);
        ASSERT_EQ(infos[i]->GetDocumentation(MEMBERID_NIL, &name, &doc, nullptr, nullptr), S_OK);
        EXPECT_EQ(Take(name), types[i].name);
        EXPECT_EQ(Take(doc), types[i].help);
    }
    EXPECT_TRUE(guids[2] == control_);
    // Pages name the class by these; they never change once published.
    EXPECT_EQ(Text(libid_), "{5B0C8E50-3C1D-4F7A-9E62-7A4D2B61C0A1}");
    EXPECT_EQ(Text(control_), "{5B0C8E51-3C1D-4F7A-9E62-7A4D2B61C0A1}");
    EXPECT_EQ(Text(propPage_), "{5B0C8E52-3C1D-4F7A-9E62-7A4D2B61C0A1}");
    EXPECT_EQ(Text(guids[0]), "{5B0C8E53-3C1D-4F7A-9E62-7A4D2B61C0A1}");
    EXPECT_EQ(Text(guids[1]), "{5B0C8E54-3C1D-4F7A-9E62-7A4D2B61C0A1}");
    // Each names the library that holds it and its place there, a reference given with it.
    const auto references = [lib] {
        lib->AddRef();
        return lib->Release();
    };
    for (UINT i = 0; i < 3; ++i) {
        const ULONG before = references();
        ITypeLib* holder = nullptr;
        UINT at = 99;
        ASSERT_EQ(infos[i]->GetContainingTypeLib(&holder, &at), S_OK);
        EXPECT_EQ(holder, lib);
        EXPECT_EQ(at, i);
        EXPECT_EQ(references(), before + 1) << i;
        holder->Release();
    }
    EXPECT_EQ(infos[0]->GetContainingTypeLib(nullptr, nullptr), E_POINTER);
    // The class: the page interface by default, the events as its default source.
    for (UINT i = 0; i < 2; ++i) {
        HREFTYPE ref = 0;
        int flags = 0;
        ITypeInfo* implemented = nullptr;
        ASSERT_EQ(infos[2]->GetRefTypeOfImplType(i, &ref), S_OK);
        ASSERT_EQ(infos[2]->GetImplTypeFlags(i, &flags), S_OK);
        ASSERT_EQ(infos[2]->GetRefTypeInfo(ref, &implemented), S_OK);
        TYPEATTR* t = nullptr;
        implemented->GetTypeAttr(&t);
        EXPECT_TRUE(t->guid == guids[i]) << i;
        EXPECT_EQ(flags, i == 0 ? IMPLTYPEFLAG_FDEFAULT : IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE);
        implemented->ReleaseTypeAttr(t);
        implemented->Release();
    }
    // Past its two, and for a type the library does not hold (the property page), nothing.
    HREFTYPE none = 7;
    EXPECT_EQ(infos[2]->GetRefTypeOfImplType(2, &none), TYPE_E_ELEMENTNOTFOUND);
    EXPECT_EQ(none, 7u);
    ITypeInfo* byGuid = nullptr;
    EXPECT_EQ(lib->GetTypeInfoOfGuid(propPage_, &byGuid), TYPE_E_ELEMENTNOTFOUND);
    EXPECT_EQ(byGuid, nullptr);
    ASSERT_EQ(lib->GetTypeInfoOfGuid(control_, &byGuid), S_OK);
    TYPEATTR* found = nullptr;
    ASSERT_EQ(byGuid->GetTypeAttr(&found), S_OK);
    EXPECT_TRUE(found->guid == control_);
    byGuid->ReleaseTypeAttr(found);
    byGuid->Release();
    // Every member of the page interface by name and identifier, each one the control answers.
    const std::pair<const char*, DISPID> members[] = {
        {"totalSize", 1},          {"debit", 2},           {"transferedSize", 3},     {"EraseBeforeInstall", 4},
        {"LaunchQEL", 5},          {"GetTirnelVersion", 6}, {"InstallQEL", 7},        {"QuietInstall", 8},
        {"GetInstallProgress", 9}, {"CloseTirnel", 10},    {"LoadFramework", 11},     {"AspToQellog", 12},
        {"GetWindowsVersion", 13}, {"SetTirnelFocus", 14}, {"GetMachineCaps", 15},    {"GetMachineInfo", 16},
        {"MoveParent", 17},        {"SetFrameworkName", 18}, {"AboutBox", DISPID_ABOUTBOX}};
    for (const auto& [member, id] : members) {
        MEMBERID found = 0;
        EXPECT_EQ(infos[0]->GetIDsOfNames(&member, 1, &found), S_OK) << member;
        EXPECT_EQ(found, id) << member;
        EXPECT_NE(page_.Call(id, {}, nullptr, id <= 4 ? DISPATCH_PROPERTYGET : DISPATCH_METHOD), DISP_E_MEMBERNOTFOUND)
            << member;
    }
    BSTR names[6] = {};
    UINT count = 0;
    ASSERT_EQ(infos[0]->GetNames(12, names, 6, &count), S_OK);
    ASSERT_EQ(count, 3u);
    EXPECT_EQ(Take(names[0]) + " " + Take(names[1]) + " " + Take(names[2]), "AspToQellog nomPile tableau");
    // A property by its own identifier, not its neighbour's; an unknown one names nothing.
    ASSERT_EQ(infos[0]->GetNames(2, names, 6, &count), S_OK);
    ASSERT_EQ(count, 1u);
    EXPECT_EQ(Take(names[0]), "debit");
    EXPECT_EQ(infos[0]->GetNames(99, names, 6, &count), TYPE_E_ELEMENTNOTFOUND);
    EXPECT_EQ(count, 0u);
    // Names are given up to the room there is: the method's own name and its first parameter in
    // two, none in none, for a method as for a property.
    ASSERT_EQ(infos[0]->GetNames(12, names, 2, &count), S_OK);
    ASSERT_EQ(count, 2u);
    EXPECT_EQ(Take(names[0]) + " " + Take(names[1]), "AspToQellog nomPile");
    for (const MEMBERID id : {12, 2}) {
        names[0] = nullptr;
        count = 9;
        ASSERT_EQ(infos[0]->GetNames(id, names, 0, &count), S_OK) << id;
        EXPECT_EQ(count, 0u) << id;
        EXPECT_EQ(names[0], nullptr) << id;
    }
    // Each method's and event's result, then its parameters: what a script engine converts.
    const auto signatures = [](ITypeInfo* info, UINT count) {
        std::map<MEMBERID, std::vector<VARTYPE>> out;
        for (UINT i = 0; i < count; ++i) {
            FUNCDESC* f = nullptr;
            if (info->GetFuncDesc(i, &f) != S_OK) break;
            std::vector<VARTYPE>& types = out[f->memid];
            types.push_back(f->elemdescFunc.vt);
            for (short p = 0; p < f->cParams; ++p) types.push_back(f->lprgelemdescParam[p].vt);
            info->ReleaseFuncDesc(f);
        }
        return out;
    };
    const VARTYPE longRef = VT_I4 | VT_BYREF, variantRef = VT_VARIANT | VT_BYREF;
    const std::map<MEMBERID, std::vector<VARTYPE>> methods = {
        {5, {VT_VOID, VT_BSTR}},
        {6, {VT_I4}},
        {7, {VT_I4, VT_BSTR}},
        {8, {VT_I4, VT_BSTR}},
        {9, {VT_I4}},
        {10, {VT_VOID}},
        {11, {VT_I4}},
        {12, {VT_I4, VT_BSTR, VT_BSTR}},
        {13, {VT_I4}},
        {14, {VT_I4}},
        {15, {VT_VOID, longRef, longRef, longRef, longRef, VT_BSTR | VT_BYREF}},
        {16, {VT_VOID, variantRef, variantRef, variantRef, variantRef, variantRef}},
        {17, {VT_VOID, VT_I4, VT_I4}},
        {18, {VT_I4, VT_BSTR}},
        {DISPID_ABOUTBOX, {VT_VOID}}};
    EXPECT_EQ(signatures(infos[0], 15), methods);
    EXPECT_EQ(signatures(infos[1], 2), (std::map<MEMBERID, std::vector<VARTYPE>>{{1, {VT_VOID, VT_I4, VT_I4, VT_I4}},
                                                                                  {2, {VT_VOID}}}));
    // The four properties, each a plain long.
    for (UINT i = 0; i < 4; ++i) {
        VARDESC* v = nullptr;
        ASSERT_EQ(infos[0]->GetVarDesc(i, &v), S_OK);
        EXPECT_EQ(v->memid, static_cast<MEMBERID>(i + 1));
        EXPECT_EQ(v->elemdescVar.vt, VT_I4) << i;
        infos[0]->ReleaseVarDesc(v);
    }
    const char* eventNames[] = {"QellogToAsp", "Terminated"};
    for (int i = 0; i < 2; ++i) {
        MEMBERID found = 0;
        ASSERT_EQ(infos[1]->GetIDsOfNames(&eventNames[i], 1, &found), S_OK);
        EXPECT_EQ(found, i + 1);
    }
    ASSERT_EQ(infos[1]->GetNames(1, names, 6, &count), S_OK);
    ASSERT_EQ(count, 4u);
    EXPECT_EQ(Take(names[0]) + " " + Take(names[1]) + " " + Take(names[2]) + " " + Take(names[3]), "QellogToAsp situ type value");
    for (ITypeInfo* info : infos) info->Release();
    lib->Release();
    // Each interface names the library it comes from.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Default("Interface\\" + Text(guids[i])), types[i].name);
        EXPECT_EQ(Default("Interface\\" + Text(guids[i]) + "\\ProxyStubClsid32"),
                  "{00020420-0000-0000-C000-000000000046}");  // reached through the dispatch marshaller
        EXPECT_EQ(Default("Interface\\" + Text(guids[i]) + "\\TypeLib"), Text(libid_));
        EXPECT_EQ(Default("Interface\\" + Text(guids[i]) + "\\TypeLib", "Version"), "1.0");
    }
    EXPECT_EQ(Default("Interface\\" + Text(control_)), "<no key>");  // a class is no interface
    IDispatch* byIid = Query<IDispatch>(guids[0]);  // the page interface's own identifier
    EXPECT_EQ(static_cast<IUnknown*>(byIid), static_cast<IUnknown*>(page_.Control()));
    byIid->Release();
}

// Each class under its ProgID and its class identifier; the control with the keys a container reads.
TEST_F(ControlServerTest, ClassesAreRegisteredUnderTheirNamesAndIdentifiers) {
    const std::string control = "CLSID\\" + Text(control_), page = "CLSID\\" + Text(propPage_);
    const struct {
        std::string key;
        const char* name;
        std::string value;
    } rows[] = {
        {"QELLAUNCH.QelLaunchCtrl.1", "", "QelLaunch Control"},
        {"QELLAUNCH.QelLaunchCtrl.1\\CLSID", "", Text(control_)},
        {control, "", "QelLaunch Control"},
        {control + "\\ProgID", "", "QELLAUNCH.QelLaunchCtrl.1"},
        {control + "\\InprocServer32", "ThreadingModel", "Apartment"},
        {control + "\\Control", "", ""},
        {control + "\\MiscStatus\\1", "", "131473"},
        {control + "\\TypeLib", "", Text(libid_)},
        {control + "\\Version", "", "1.0"},
        {"QELLAUNCH.QelLaunchPropPage.1", "", "QelLaunch Property Page"},
        {"QELLAUNCH.QelLaunchPropPage.1\\CLSID", "", Text(propPage_)},
        {page, "", "QelLaunch Property Page"},
        {page + "\\ProgID", "", "QELLAUNCH.QelLaunchPropPage.1"},
        {page + "\\InprocServer32", "ThreadingModel", "Apartment"},
        {page + "\\Control", "", "<no key>"},
    };
    for (const auto& r : rows) EXPECT_EQ(Default(r.key, r.name), r.value) << r.key << " " << r.name;
    const std::string module = Default(control + "\\InprocServer32");
    EXPECT_EQ(std::filesystem::canonical(module), std::filesystem::canonical(QEL_CONTROL_PATH));
    EXPECT_EQ(Default(page + "\\InprocServer32"), module);
    EXPECT_EQ(Default(control + "\\ToolboxBitmap32"), module + ", 1");
}

TEST_F(ControlServerTest, UnregisteringRemovesTheTypeLibraryWithTheClasses) {
    CLSID clsid;
    GUID iids[2];
    ITypeLib* lib = nullptr;
    ASSERT_EQ(LoadRegTypeLib(libid_, 1, 0, 0x409, &lib), S_OK);
    for (UINT i = 0; i < 2; ++i) {
        ITypeInfo* info = nullptr;
        TYPEATTR* t = nullptr;
        lib->GetTypeInfo(i, &info);
        info->GetTypeAttr(&t);
        iids[i] = t->guid;
        info->ReleaseTypeAttr(t);
        info->Release();
    }
    lib->Release();
    // A key under the class's own number is not one of the library's interfaces: it stays.
    const std::string otherKey = "Interface\\" + Text(control_);
    SetString(otherKey, "", "kept", HKEY_CLASSES_ROOT);
    EXPECT_EQ(KeysLeftOpen([&] { EXPECT_EQ(Call("DllUnregisterServer"), S_OK); }), 0);
    EXPECT_EQ(Default(otherKey), "kept");
    EXPECT_EQ(LoadRegTypeLib(libid_, 1, 0, 0x409, &lib), TYPE_E_LIBNOTREGISTERED);
    EXPECT_EQ(Default("TypeLib\\" + Text(libid_)), "<no key>");
    for (const GUID& iid : iids) EXPECT_EQ(Default("Interface\\" + Text(iid)), "<no key>");
    // Both classes go, each under its name and its number.
    for (const auto& [progId, number] : {std::pair{"QELLAUNCH.QelLaunchCtrl.1", control_},
                                         std::pair{"QELLAUNCH.QelLaunchPropPage.1", propPage_}}) {
        EXPECT_EQ(CLSIDFromProgID(progId, &clsid), REGDB_E_CLASSNOTREG) << progId;
        EXPECT_EQ(Default(progId), "<no key>") << progId;
        EXPECT_EQ(Default("CLSID\\" + Text(number)), "<no key>") << progId;
    }
    EXPECT_EQ(Call("DllUnregisterServer"), SELFREG_E_TYPELIB);  // nothing registered
    const long strings = LiveStrings();
    EXPECT_EQ(KeysLeftOpen([&] { EXPECT_EQ(Call("DllRegisterServer"), S_OK); }), 0);
    EXPECT_EQ(LiveStrings(), strings);  // the names read from the library are given back
    EXPECT_EQ(LoadRegTypeLib(libid_, 1, 0, 0x409, &lib), S_OK);
    lib->Release();
}

// A step refused by the registry gives that step's code and goes no further.
TEST_F(ControlServerTest, RegistrationStepsGiveTheirOwnFailureCodes) {
    ASSERT_EQ(Call("DllUnregisterServer"), S_OK);
    CLSID clsid;
    ITypeLib* lib = nullptr;
    qelwin32::SetRegistryKeyReadOnly("HKEY_CLASSES_ROOT\\TypeLib", true);
    EXPECT_EQ(Call("DllRegisterServer"), SELFREG_E_TYPELIB);
    EXPECT_EQ(CLSIDFromProgID("QELLAUNCH.QelLaunchCtrl.1", &clsid), REGDB_E_CLASSNOTREG);  // no class either
    qelwin32::SetRegistryKeyReadOnly("HKEY_CLASSES_ROOT\\TypeLib", false);
    // A type library that cannot be loaded fails the same step.
    g_noTypeLibraries = true;
    EXPECT_EQ(Call("DllRegisterServer"), SELFREG_E_TYPELIB);
    g_noTypeLibraries = false;
    EXPECT_EQ(CLSIDFromProgID("QELLAUNCH.QelLaunchCtrl.1", &clsid), REGDB_E_CLASSNOTREG);
    qelwin32::SetRegistryKeyReadOnly("HKEY_CLASSES_ROOT\\CLSID", true);
    EXPECT_EQ(Call("DllRegisterServer"), SELFREG_E_CLASS);
    EXPECT_EQ(LoadRegTypeLib(libid_, 1, 0, 0x409, &lib), S_OK);  // the library came first
    lib->Release();
    qelwin32::SetRegistryKeyReadOnly("HKEY_CLASSES_ROOT\\CLSID", false);
    ASSERT_EQ(Call("DllRegisterServer"), S_OK);
    // Unregistering: the library first, its interfaces before its own key, then the classes.
    qelwin32::SetRegistryKeyReadOnly("HKEY_CLASSES_ROOT\\Interface", true);
    EXPECT_EQ(Call("DllUnregisterServer"), SELFREG_E_TYPELIB);
    EXPECT_EQ(UnRegisterTypeLib(libid_, 1, 0, 0x409, SYS_WIN32), TYPE_E_REGISTRYACCESS);  // the registry's refusal
    EXPECT_EQ(LoadRegTypeLib(libid_, 1, 0, 0x409, &lib), S_OK);
    lib->Release();
    qelwin32::SetRegistryKeyReadOnly("HKEY_CLASSES_ROOT\\Interface", false);
    qelwin32::SetRegistryKeyReadOnly("HKEY_CLASSES_ROOT\\TypeLib", true);
    EXPECT_EQ(Call("DllUnregisterServer"), SELFREG_E_TYPELIB);
    EXPECT_EQ(CLSIDFromProgID("QELLAUNCH.QelLaunchCtrl.1", &clsid), S_OK);
    qelwin32::SetRegistryKeyReadOnly("HKEY_CLASSES_ROOT\\TypeLib", false);
    qelwin32::SetRegistryKeyReadOnly("HKEY_CLASSES_ROOT\\CLSID", true);
    EXPECT_EQ(Call("DllUnregisterServer"), SELFREG_E_CLASS);
    EXPECT_EQ(LoadRegTypeLib(libid_, 1, 0, 0x409, &lib), TYPE_E_LIBNOTREGISTERED);
    EXPECT_EQ(CLSIDFromProgID("QELLAUNCH.QelLaunchCtrl.1", &clsid), S_OK);
}

using ControlModuleTest = LauncherTest;

// Finding its own module for its texts takes no reference on it: registered and let go, the
// module unloads. In a process of its own, where nothing else holds the module.
TEST_F(ControlModuleTest, RegistrationLeavesTheModuleFreeToUnload) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            HMODULE module = LoadLibraryA(QEL_CONTROL_PATH);
            const auto reg = module ? reinterpret_cast<Entry>(GetProcAddress(module, "DllRegisterServer")) : nullptr;
            if (!reg || reg() != S_OK) std::_Exit(2);
            FreeLibrary(module);
            std::_Exit(::dlopen(QEL_CONTROL_PATH, RTLD_NOW | RTLD_NOLOAD) ? 3 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(ControlServerTest, PropertyPageComesFromItsFactoryAndTheFrameShowsIt) {
    IPropertyPage* page = nullptr;
    ASSERT_EQ(CoCreateInstance(propPage_, nullptr, CLSCTX_INPROC_SERVER, IID_IPropertyPage, reinterpret_cast<void**>(&page)),
              S_OK);
    ASSERT_NE(page, nullptr);
    PROPPAGEINFO info{};
    ASSERT_EQ(page->GetPageInfo(&info), S_OK);
    EXPECT_STREQ(info.pszTitle, "General");
    EXPECT_EQ(info.size.cx, 375);  // 250 by 62 dialog units
    EXPECT_EQ(info.size.cy, 100);
    CoTaskMemFree(info.pszTitle);
    EXPECT_EQ(page->GetPageInfo(nullptr), E_POINTER);
    PROPPAGEINFO untitled{};
    qelwin32::FailAllocations(1);  // no memory for the title
    EXPECT_EQ(page->GetPageInfo(&untitled), E_OUTOFMEMORY);
    EXPECT_EQ(untitled.pszTitle, nullptr);
    // The page holds the objects it is given until it is given others.
    IUnknown* given = page_.Control();
    const ULONG held = given->AddRef() - 1;
    given->Release();
    ASSERT_EQ(page->SetObjects(1, &given), S_OK);
    EXPECT_EQ(given->AddRef() - 1, held + 1);
    given->Release();
    ASSERT_EQ(page->SetObjects(0, nullptr), S_OK);
    EXPECT_EQ(given->AddRef() - 1, held);
    given->Release();
    HRSRC r = FindResourceA(module_, MAKEINTRESOURCEA(200), RT_DIALOG);
    ASSERT_NE(r, nullptr);
    const auto* t = static_cast<const qelwin32::DialogTemplate*>(LockResource(LoadResource(module_, r)));
    EXPECT_STREQ(t->font, "MS Sans Serif");
    EXPECT_EQ(t->pointSize, 8);
    EXPECT_EQ(t->style, DS_SETFONT | WS_CHILD);
    EXPECT_EQ(page->IsPageDirty(), S_FALSE);
    page_.Release();
    EXPECT_EQ(Call("DllCanUnloadNow"), S_FALSE);  // the page alone keeps the module
    page->Release();
    EXPECT_EQ(Call("DllCanUnloadNow"), S_OK);
    ASSERT_TRUE(page_.Create());
    ISpecifyPropertyPages* specify = Query<ISpecifyPropertyPages>(IID_ISpecifyPropertyPages);
    GUID stale{};
    CAUUID pages{5, &stale};
    qelwin32::FailAllocations(1);
    EXPECT_EQ(specify->GetPages(&pages), E_OUTOFMEMORY);
    EXPECT_EQ(pages.cElems, 0u);  // no count left over for a list that is not there
    EXPECT_EQ(pages.pElems, nullptr);
    EXPECT_EQ(specify->GetPages(nullptr), E_POINTER);
    ASSERT_EQ(specify->GetPages(&pages), S_OK);
    ASSERT_EQ(pages.cElems, 1u);
    EXPECT_TRUE(pages.pElems[0] == propPage_);
    CoTaskMemFree(pages.pElems);
    specify->Release();
    // Without memory for the list the properties verb shows no frame.
    qelwin32::FailAllocations(1);
    IInPlaceControl* starved = Query<IInPlaceControl>(IID_IInPlaceControl);
    EXPECT_EQ(starved->DoPropertiesVerb(), E_OUTOFMEMORY);
    starved->Release();
    EXPECT_TRUE(Lines("dialog").empty());
    // The container's properties verb: the page in a modal frame, closed here with OK.
    std::string caption, tab;
    std::vector<Child> pageItems;
    RECT pageRect{}, itemRect{}, frameRect{};
    const auto references = [this] {
        page_.Control()->AddRef();
        return page_.Control()->Release();
    };
    ULONG heldInFrame = 0;
    qelwin32::SetDialogHandler([&](HWND frame) {
        heldInFrame = references();
        char text[256] = {};
        GetWindowTextA(frame, text, sizeof text);
        caption = text;
        GetWindowRect(frame, &frameRect);
        GetWindowTextA(GetDlgItem(frame, 0x3100), text, sizeof text);
        tab = text;
        if (HWND pageWindow = PageWindowOf(frame)) {
            GetClientRect(pageWindow, &pageRect);
            pageItems = Children(pageWindow);
            RECT page{};
            GetWindowRect(pageWindow, &page);
            if (!pageItems.empty() && GetWindowRect(pageItems[0].hwnd, &itemRect)) {
                itemRect = RECT{itemRect.left - page.left, itemRect.top - page.top, itemRect.right - page.left,
                                itemRect.bottom - page.top};
            }
        }
        PostMessageA(frame, WM_COMMAND, IDOK, 0);
    });
    page_.Activate();
    IInPlaceControl* inplace = Query<IInPlaceControl>(IID_IInPlaceControl);
    const long blocks = LiveTaskBlocks();
    const ULONG before = references();
    EXPECT_EQ(inplace->DoPropertiesVerb(), S_OK);
    EXPECT_EQ(LiveTaskBlocks(), blocks);  // the page list and what the page told the frame
    EXPECT_EQ(heldInFrame, before + 1);          // the page is given the control, and lets it go
    EXPECT_EQ(references(), before);
    inplace->Release();
    EXPECT_EQ(caption, "QelLaunch Control Properties");
    EXPECT_EQ(tab, "General");
    EXPECT_EQ(pageRect.right, 375);
    EXPECT_EQ(pageRect.bottom, 100);
    EXPECT_EQ(frameRect.right - frameRect.left, 6 + 375 + 6);  // the page and a margin on each side
    EXPECT_EQ(frameRect.bottom - frameRect.top, 6 + 20 + 100 + 6 + 23 + 6);  // tabs, page, buttons, margins
    EXPECT_EQ(pageItems, (std::vector<Child>{{"STATIC",
                                              "TODO: Place controls to manipulate properties of QelLaunch Control on "
                                              "this dialog.",
                                              0xFFFF, WS_CHILD | WS_VISIBLE | SS_LEFT}}));
    // Its place within the page, from the template's 7, 25, 229 by 16 dialog units.
    EXPECT_EQ((std::vector<LONG>{itemRect.left, itemRect.top, itemRect.right, itemRect.bottom}),
              (std::vector<LONG>{10, 40, 354, 66}));
    EXPECT_EQ(Lines("dialog"), (std::vector<std::string>{"QelLaunch Control Properties"}));
    EXPECT_EQ(FindWindowA("#32770", nullptr), nullptr);  // the frame and its page are gone
    EXPECT_TRUE(Lines("messagebox").empty());
    // A frame of two pages shows one at a time, by its tab.
    std::vector<HWND> shown;
    qelwin32::SetDialogHandler([&](HWND frame) {
        shown.push_back(PageWindowOf(frame));
        SendMessageA(frame, WM_COMMAND, 0x3101, 0);  // the second tab
        shown.push_back(PageWindowOf(frame));
        PostMessageA(frame, WM_COMMAND, IDCANCEL, 0);
    });
    IUnknown* object = page_.Control();
    const CLSID twice[] = {propPage_, propPage_};
    EXPECT_EQ(OleCreatePropertyFrame(nullptr, 0, 0, "Two", 1, &object, 2, twice, 0x409, 0, nullptr), S_OK);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_NE(shown[0], nullptr);
    EXPECT_NE(shown[1], nullptr);
    EXPECT_NE(shown[0], shown[1]);
    EXPECT_FALSE(IsWindow(shown[0]));  // the first page left with its tab
    // Pages that refuse what the frame hands them are let go at once: no frame, no page left.
    qelwin32::ClearRecorded("dialog");
    EXPECT_EQ(OleCreatePropertyFrame(nullptr, 0, 0, "Refused", 1, nullptr, 2, twice, 0x409, 0, nullptr), E_POINTER);
    EXPECT_TRUE(Lines("dialog").empty());
    // A page that cannot be made ends the frame with the reason it was refused, the first page
    // let go with it.
    const CLSID unmade[] = {propPage_, libid_};
    EXPECT_EQ(OleCreatePropertyFrame(nullptr, 0, 0, "Unmade", 1, &object, 2, unmade, 0x409, 0, nullptr),
              REGDB_E_CLASSNOTREG);
    EXPECT_TRUE(Lines("dialog").empty());
    page_.Release();
    EXPECT_EQ(Call("DllCanUnloadNow"), S_OK);
}

std::vector<HWND> PageDialogsOf(HWND parent) {
    std::vector<HWND> out;
    for (const Child& c : Children(parent))
        if (c.cls == "#32770") out.push_back(c.hwnd);
    return out;
}

// The page's window exists from Activate to Deactivate; showing and moving need it.
TEST_F(ControlServerTest, PropertyPageWindowLivesFromActivateToDeactivate) {
    IPropertyPage* page = nullptr;
    ASSERT_EQ(CoCreateInstance(propPage_, nullptr, CLSCTX_INPROC_SERVER, IID_IPropertyPage, reinterpret_cast<void**>(&page)),
              S_OK);
    HWND parent = CreateWindowExA(0, "TestHolder", "frame", WS_VISIBLE, 40, 30, 600, 400, nullptr, 0, nullptr);
    ASSERT_NE(parent, nullptr);
    const RECT first{10, 20, 310, 140}, second{50, 60, 250, 160};
    EXPECT_EQ(page->Show(SW_SHOWNORMAL), E_UNEXPECTED);  // not made yet
    EXPECT_EQ(page->Move(&first), E_UNEXPECTED);
    EXPECT_TRUE(PageDialogsOf(parent).empty());
    const auto placed = [&](HWND w) {
        RECT outer{}, r{};
        GetWindowRect(parent, &outer);
        GetWindowRect(w, &r);
        return RECT{r.left - outer.left, r.top - outer.top, r.right - outer.left, r.bottom - outer.top};
    };
    const auto same = [](const RECT& a, const RECT& b) {
        return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
    };
    ASSERT_EQ(page->Activate(parent, &first, TRUE), S_OK);
    std::vector<HWND> made = PageDialogsOf(parent);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_TRUE(same(placed(made[0]), first));  // where the frame asked
    // The page handles its initialisation alone: any other message gets the default handling.
    EXPECT_TRUE(SendMessageA(made[0], WM_SETTEXT, 0, reinterpret_cast<LPARAM>("General")));
    char text[16] = {};
    GetWindowTextA(made[0], text, sizeof text);
    EXPECT_STREQ(text, "General");
    EXPECT_EQ(page->Activate(parent, &second, TRUE), S_OK);  // already made: the same window, not moved
    EXPECT_EQ(PageDialogsOf(parent), made);
    EXPECT_TRUE(same(placed(made[0]), first));
    EXPECT_EQ(page->Show(SW_SHOWNORMAL), S_OK);
    EXPECT_EQ(page->Show(SW_SHOWNORMAL), S_OK);  // shown twice
    EXPECT_EQ(page->Move(nullptr), E_POINTER);
    EXPECT_EQ(page->Move(&second), S_OK);
    EXPECT_TRUE(same(placed(made[0]), second));
    EXPECT_EQ(page->Deactivate(), S_OK);
    EXPECT_FALSE(IsWindow(made[0]));
    EXPECT_TRUE(PageDialogsOf(parent).empty());
    EXPECT_EQ(page->Show(SW_SHOWNORMAL), E_UNEXPECTED);  // gone with its window
    EXPECT_EQ(page->Move(&first), E_UNEXPECTED);
    EXPECT_EQ(page->Deactivate(), S_OK);
    ASSERT_EQ(page->Activate(parent, &second, TRUE), S_OK);  // made again
    made = PageDialogsOf(parent);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_TRUE(same(placed(made[0]), second));
    page->Release();
    EXPECT_FALSE(IsWindow(made[0]));  // released with its window
    DestroyWindow(parent);
    // A frame whose window is gone gets no page, and the page stays unmade.
    ASSERT_EQ(CoCreateInstance(propPage_, nullptr, CLSCTX_INPROC_SERVER, IID_IPropertyPage, reinterpret_cast<void**>(&page)),
              S_OK);
    EXPECT_EQ(page->Activate(parent, &first, TRUE), E_OUTOFMEMORY);
    EXPECT_EQ(page->Show(SW_SHOWNORMAL), E_UNEXPECTED);
    page->Release();
}

TEST_F(ControlServerTest, FactoriesRefuseAggregationAndUnknownClasses) {
    using GetClassObject = HRESULT (*)(const CLSID&, REFIID, void**);
    auto get = reinterpret_cast<GetClassObject>(GetProcAddress(module_, "DllGetClassObject"));
    ASSERT_NE(get, nullptr);
    int marker = 0;
    void* out = &marker;
    EXPECT_EQ(get(libid_, IID_IClassFactory, &out), CLASS_E_CLASSNOTAVAILABLE);  // not a class of the module
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(get(control_, IID_IClassFactory, nullptr), E_POINTER);
    for (const CLSID& clsid : {control_, propPage_}) {
        IClassFactory* factory = nullptr;
        out = &marker;
        qel::test::nextNothrowFails = true;  // no memory for the factory
        EXPECT_EQ(get(clsid, IID_IClassFactory, &out), E_OUTOFMEMORY);
        qel::test::nextNothrowFails = false;
        EXPECT_EQ(out, nullptr);
        out = &marker;
        qel::test::nextNothrowFails = true;  // a container asking the system: the module's own answer
        EXPECT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, &out), E_OUTOFMEMORY);
        qel::test::nextNothrowFails = false;
        EXPECT_EQ(out, nullptr);
        ASSERT_EQ(get(clsid, IID_IClassFactory, reinterpret_cast<void**>(&factory)), S_OK);
        out = &marker;
        qel::test::nextNothrowFails = true;  // nor for the object
        EXPECT_EQ(factory->CreateInstance(nullptr, IID_IUnknown, &out), E_OUTOFMEMORY);
        qel::test::nextNothrowFails = false;
        EXPECT_EQ(out, nullptr);
        IUnknown* outer = page_.Control();
        out = &marker;
        EXPECT_EQ(factory->CreateInstance(outer, IID_IUnknown, &out), static_cast<HRESULT>(0x80040110u));  // no aggregation
        EXPECT_EQ(out, nullptr);
        out = &marker;
        EXPECT_EQ(factory->CreateInstance(nullptr, libid_, &out), E_NOINTERFACE);
        EXPECT_EQ(out, nullptr);
        EXPECT_EQ(factory->CreateInstance(nullptr, IID_IUnknown, nullptr), E_POINTER);
        factory->Release();
    }
    EXPECT_EQ(page_.Control()->QueryInterface(IID_IUnknown, nullptr), E_POINTER);
    page_.Release();
    // A container may lock the module in memory through a factory, until it unlocks it.
    IClassFactory* factory = nullptr;
    ASSERT_EQ(get(control_, IID_IClassFactory, reinterpret_cast<void**>(&factory)), S_OK);
    EXPECT_EQ(factory->LockServer(TRUE), S_OK);
    factory->Release();
    EXPECT_EQ(Call("DllCanUnloadNow"), S_FALSE);
    ASSERT_EQ(get(propPage_, IID_IClassFactory, reinterpret_cast<void**>(&factory)), S_OK);
    EXPECT_EQ(factory->LockServer(FALSE), S_OK);
    factory->Release();
    EXPECT_EQ(Call("DllCanUnloadNow"), S_OK);  // nothing refused was left alive
}

TEST_F(ControlServerTest, AboutBoxIsDialogOneAndReturnsOnceClosed) {
    HRSRC r = FindResourceA(module_, MAKEINTRESOURCEA(1), RT_DIALOG);
    ASSERT_NE(r, nullptr);
    // A type is found by its number or its name in any case; a type of no number known, or a
    // library with no table of its own, has none.
    EXPECT_EQ(FindResourceA(module_, MAKEINTRESOURCEA(1), "dialog"), r);
    EXPECT_EQ(FindResourceA(module_, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(3)), nullptr);
    HMODULE tableless = LoadLibraryA(QEL_STANDIN_DIR "/system/d3d8.so");
    ASSERT_NE(tableless, nullptr);
    EXPECT_EQ(FindResourceA(tableless, MAKEINTRESOURCEA(1), RT_DIALOG), nullptr);
    FreeLibrary(tableless);
    const auto* t = static_cast<const qelwin32::DialogTemplate*>(LockResource(LoadResource(module_, r)));
    EXPECT_STREQ(t->font, "MS Sans Serif");
    EXPECT_EQ(t->pointSize, 8);
    EXPECT_EQ(t->style, DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU);  // the font is its own
    std::string caption;
    std::vector<Child> items;
    std::vector<std::vector<LONG>> places;  // the dialog's size, then each item's place within it
    std::atomic<bool> closed{false};
    std::thread closer;
    HWND shown = nullptr, focusedIn = nullptr;
    int focusedId = -1;
    qelwin32::SetDialogHandler([&](HWND dialog) {
        shown = dialog;
        focusedId = GetDlgCtrlID(GetFocus());
        focusedIn = GetParent(GetFocus());
        char text[256] = {};
        GetWindowTextA(dialog, text, sizeof text);
        caption = text;
        items = Children(dialog);
        RECT whole{};
        GetWindowRect(dialog, &whole);
        places.push_back({whole.left, whole.top, whole.right - whole.left, whole.bottom - whole.top});
        for (const Child& c : items) {
            RECT r{};
            GetWindowRect(c.hwnd, &r);
            places.push_back({r.left - whole.left, r.top - whole.top, r.right - whole.left, r.bottom - whole.top});
        }
        closer = std::thread([&, dialog] {  // the user reads it for a while, then presses OK
            // Neither another message carrying OK's number nor another command ends it.
            PostMessageA(dialog, WM_APP + 1, IDOK, 0);
            PostMessageA(dialog, WM_COMMAND, MAKELONG(1000, BN_CLICKED), 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            closed = true;
            PostMessageA(dialog, WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
        });
    });
    page_.Activate();
    EXPECT_EQ(page_.Call(DISPID_ABOUTBOX, {}), S_OK);
    EXPECT_TRUE(closed);  // not before the OK button
    closer.join();
    // The box opens with the focus where its first stop is: on OK.
    EXPECT_EQ(focusedId, IDOK);
    EXPECT_EQ(focusedIn, shown);
    EXPECT_EQ(caption, "About QelLaunch Control");
    const std::vector<Child> expected = {
        {"STATIC", "#1", 0xFFFF, WS_CHILD | WS_VISIBLE | SS_ICON},
        {"STATIC", "QelLaunch Control, Version 1.0", 0xFFFF, WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
        {"STATIC", "Lanceur du moteur Tirnel", 0xFFFF, WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT},
        {"BUTTON", "OK", IDOK, WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON}};
    EXPECT_EQ(items, expected);
    // The template's dialog units, at 3/2 across and 13/8 down: 260 x 62 for the box at the
    // screen's corner, the two texts 170 wide.
    EXPECT_EQ(places, (std::vector<std::vector<LONG>>{
                          {0, 0, 390, 100}, {16, 27, 46, 60}, {60, 16, 315, 29}, {60, 40, 315, 53}, {331, 11, 379, 34}}));
    EXPECT_FALSE(IsWindow(shown));
    EXPECT_EQ(Lines("dialog"), (std::vector<std::string>{"About QelLaunch Control"}));
    EXPECT_TRUE(Lines("messagebox").empty());
}

// A string of the module's table is copied up to the room there is, and terminated; without a
// string, a buffer or room, nothing is copied and the length is 0.
TEST_F(ControlServerTest, StringsAreCopiedUpToTheRoomGiven) {
    char text[32];
    EXPECT_EQ(LoadStringA(module_, 1, text, sizeof text), 17);
    EXPECT_STREQ(text, "QelLaunch Control");
    EXPECT_EQ(LoadStringA(module_, 1, text, 5), 4);
    EXPECT_STREQ(text, "QelL");
    std::memcpy(text, "kept", 5);
    for (const auto& [id, buffer, size] : {std::tuple{UINT{99}, text, int{sizeof text}}, std::tuple{UINT{1}, text, 0},
                                           std::tuple{UINT{1}, text, -1}, std::tuple{UINT{1}, static_cast<char*>(nullptr), 8}})
        EXPECT_EQ(LoadStringA(module_, id, buffer, size), 0) << id << " " << size;
    EXPECT_STREQ(text, "kept");
}

TEST_F(ControlServerTest, VersionBlockReadsThroughTheVersionQuery) {
    DWORD handle = 1;
    const DWORD size = GetFileVersionInfoSizeA(QEL_CONTROL_PATH, &handle);
    ASSERT_GT(size, sizeof(VS_FIXEDFILEINFO));
    EXPECT_EQ(handle, 0u);  // always 0
    std::string block(size, '\0');
    ASSERT_TRUE(GetFileVersionInfoA(QEL_CONTROL_PATH, handle, size, block.data()));
    void* value = nullptr;
    UINT len = 0;
    ASSERT_TRUE(VerQueryValueA(block.data(), "\\", &value, &len));
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwFileVersionLS, 0x00030004u);
    EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwProductVersionLS, 0x00030004u);
    ASSERT_TRUE(VerQueryValueA(block.data(), "\\VarFileInfo\\Translation", &value, &len));
    ASSERT_EQ(len, 4u);
    const auto* translation = static_cast<const WORD*>(value);
    EXPECT_EQ(translation[0], 0x0409);
    EXPECT_EQ(translation[1], 1200);
    const std::pair<const char*, const char*> strings[] = {{"FileDescription", "qelLaunch ActiveX Control Module"},
                                                           {"ProductName", "qelLaunch ActiveX Control Module"},
                                                           {"InternalName", "qelLaunch"},
                                                           {"OriginalFilename", "qelLaunch.OCX"}};
    for (const auto& [name, text] : strings) {
        ASSERT_TRUE(VerQueryValueA(block.data(), (std::string("\\StringFileInfo\\040904B0\\") + name).c_str(), &value, &len))
            << name;
        EXPECT_STREQ(static_cast<const char*>(value), text);
        EXPECT_EQ(len, std::strlen(text) + 1) << name;
    }
    EXPECT_FALSE(VerQueryValueA(block.data(), "\\StringFileInfo\\040904B0\\Comments", &value, &len));
    EXPECT_FALSE(VerQueryValueA(block.data(), "\\StringFileInfo\\040C04B0\\InternalName", &value, &len));
    EXPECT_FALSE(GetFileVersionInfoA(QEL_CONTROL_PATH, handle, size - 1, block.data()));  // does not fit
    // A query with no block, no path or nowhere to answer is refused.
    EXPECT_FALSE(VerQueryValueA(nullptr, "\\", &value, &len));
    EXPECT_FALSE(VerQueryValueA(block.data(), nullptr, &value, &len));
    EXPECT_FALSE(VerQueryValueA(block.data(), "\\", nullptr, &len));
}

// A string made from the start of a text ends where its length says, whatever the block it is
// given held before. No string has no length, and there is no variant to clear in none.
TEST(LayerStrings, AStringOfALengthEndsThere) {
    for (size_t size = 24; size <= 56; ++size) {  // the block the string will be given, used before
        auto* used = static_cast<volatile char*>(std::malloc(size));  // volatile: kept, filled and freed
        for (size_t i = 0; i < size; ++i) used[i] = 0x7F;
        std::free(const_cast<char*>(used));
    }
    BSTR s = SysAllocStringLen("abcdefghijklmnopqrstuvwxyz0123456789", 30);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(SysStringLen(s), 30u);
    EXPECT_STREQ(s, "abcdefghijklmnopqrstuvwxyz0123");
    SysFreeString(s);
    // Without a text, the string is that many zeros.
    BSTR blank = SysAllocStringLen(nullptr, 30);
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(SysStringLen(blank), 30u);
    EXPECT_EQ(std::string(blank, 31), std::string(31, '\0'));
    SysFreeString(blank);
    EXPECT_EQ(SysStringLen(nullptr), 0u);
    EXPECT_EQ(SysAllocString(nullptr), nullptr);
    VariantInit(nullptr);  // nothing to clear
    // An initialised variant is empty, with nothing left of what it held before.
    VARIANT used, cleared;
    std::memset(&used, 0xAB, sizeof used);
    std::memset(&cleared, 0, sizeof cleared);
    VariantInit(&used);
    EXPECT_EQ(used.vt, VT_EMPTY);
    EXPECT_EQ(std::memcmp(&used, &cleared, sizeof used), 0);
    EXPECT_EQ(VariantClear(nullptr), E_INVALIDARG);
}

// A property bag of a page's PARAM tags: names and numbers, and what was asked for.
class TestBag final : public IPropertyBag {
public:
    HRESULT QueryInterface(REFIID, void** out) override {
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }
    HRESULT Read(const char* name, VARIANT* value, void*) override {
        asked.push_back(name);
        requested.push_back(value->vt);
        auto it = values.find(name);
        if (it == values.end()) return E_INVALIDARG;
        const auto typed = types.find(name);
        value->vt = typed == types.end() ? VT_I4 : typed->second;
        if (value->vt == VT_BSTR) value->bstrVal = SysAllocString(std::to_string(it->second).c_str());
        else if (value->vt == VT_UI4) value->ulVal = static_cast<uint32_t>(it->second);
        else value->lVal = it->second;
        return S_OK;
    }
    HRESULT Write(const char* name, VARIANT* value) override {
        if (name == refused) return E_FAIL;
        if (value->vt != VT_I4) return DISP_E_TYPEMISMATCH;
        values[name] = value->lVal;
        return S_OK;
    }
    std::map<std::string, int32_t> values;
    std::map<std::string, VARTYPE> types;  // how Read hands a value (VT_I4 when not named)
    std::vector<std::string> asked;
    std::vector<VARTYPE> requested;  // the type each read asked for: VT_EMPTY asks for none
    std::string refused;               // a name Write refuses
};

TEST_F(ControlServerTest, PropertyExchangeKeepsTheVersionAndTheExtentOnly) {
    IPersistPropertyBag* persist = Query<IPersistPropertyBag>(IID_IPersistPropertyBag);
    CLSID clsid{};
    ASSERT_EQ(persist->GetClassID(&clsid), S_OK);
    EXPECT_TRUE(clsid == control_);
    ASSERT_EQ(page_.Call(1, {Page::Long(5)}, nullptr, DISPATCH_PROPERTYPUT), S_OK);  // totalSize
    TestBag saved;
    ASSERT_EQ(persist->Save(&saved, TRUE, TRUE), S_OK);
    using Values = std::map<std::string, int32_t>;
    EXPECT_EQ(saved.values, (Values{{"_Version", 0x10000}, {"_ExtentX", 2646}, {"_ExtentY", 1323}, {"_StockProps", 0}}));
    page_.Activate(30, 20, 640, 480);  // the container gives the control its place and size
    saved.values.clear();
    ASSERT_EQ(persist->Save(&saved, TRUE, TRUE), S_OK);
    EXPECT_EQ(saved.values.at("_ExtentX"), 16933);
    EXPECT_EQ(saved.values.at("_ExtentY"), 12700);
    // Loading takes the framework's data and leaves the properties alone.
    TestBag params;
    params.values = {{"_Version", 0x10000}, {"_ExtentX", 1000}, {"_ExtentY", 500}, {"totalSize", 7}, {"debit", 9}};
    ASSERT_EQ(persist->Load(&params, nullptr), S_OK);
    EXPECT_EQ(params.asked, (std::vector<std::string>{"_Version", "_ExtentX", "_ExtentY"}));
    EXPECT_EQ(params.requested, (std::vector<VARTYPE>{VT_EMPTY, VT_EMPTY, VT_EMPTY}));  // each value as the bag has it
    EXPECT_EQ(page_.CallLong(1), 5);
    EXPECT_EQ(page_.CallLong(2), 0);
    saved.values.clear();
    ASSERT_EQ(persist->Save(&saved, FALSE, TRUE), S_OK);
    EXPECT_EQ(saved.values, (Values{{"_Version", 0x10000}, {"_ExtentX", 1000}, {"_ExtentY", 500}, {"_StockProps", 0}}));
    ASSERT_EQ(persist->InitNew(), S_OK);
    saved.values.clear();
    ASSERT_EQ(persist->Save(&saved, FALSE, TRUE), S_OK);
    EXPECT_EQ(saved.values.at("_ExtentX"), 2646);
    // A bag that refuses a value ends the save there, with the bag's answer.
    TestBag refusing;
    refusing.refused = "_ExtentX";
    EXPECT_EQ(persist->Save(&refusing, TRUE, TRUE), E_FAIL);
    EXPECT_EQ(refusing.values, (Values{{"_Version", 0x10000}}));
    // Without a bag nothing is read or written.
    EXPECT_EQ(persist->Load(nullptr, nullptr), E_POINTER);
    EXPECT_EQ(persist->Save(nullptr, TRUE, TRUE), E_POINTER);
    EXPECT_EQ(persist->GetClassID(nullptr), E_POINTER);
    saved.values.clear();
    ASSERT_EQ(persist->Save(&saved, FALSE, TRUE), S_OK);
    EXPECT_EQ(saved.values, (Values{{"_Version", 0x10000}, {"_ExtentX", 2646}, {"_ExtentY", 1323}, {"_StockProps", 0}}));
    persist->Release();
}

// An extent is taken as a signed or an unsigned number, both halves or neither; text is not a number.
TEST_F(ControlServerTest, PropertyExchangeTakesAnExtentOnlyAsNumbers) {
    IPersistPropertyBag* persist = Query<IPersistPropertyBag>(IID_IPersistPropertyBag);
    const struct {
        VARTYPE x, y;
        int32_t cx, cy;  // the extent saved after loading 1000 + row by 500 + row
    } rows[] = {
        {VT_I4, VT_I4, 1000, 500},    {VT_UI4, VT_UI4, 1001, 501}, {VT_UI4, VT_I4, 1002, 502},
        {VT_I4, VT_UI4, 1003, 503},   {VT_BSTR, VT_I4, 2646, 1323}, {VT_I4, VT_BSTR, 2646, 1323},
        {VT_BSTR, VT_BSTR, 2646, 1323}, {VT_EMPTY, VT_I4, 2646, 1323},
    };
    for (int i = 0; i < static_cast<int>(std::size(rows)); ++i) {
        ASSERT_EQ(persist->InitNew(), S_OK);
        TestBag params;
        params.values = {{"_Version", 0x10000}, {"_ExtentX", 1000 + i}, {"_ExtentY", 500 + i}};
        params.types = {{"_ExtentX", rows[i].x}, {"_ExtentY", rows[i].y}};
        ASSERT_EQ(persist->Load(&params, nullptr), S_OK) << i;
        TestBag saved;
        ASSERT_EQ(persist->Save(&saved, FALSE, TRUE), S_OK);
        EXPECT_EQ(saved.values.at("_ExtentX"), rows[i].cx) << i;
        EXPECT_EQ(saved.values.at("_ExtentY"), rows[i].cy) << i;
    }
    persist->Release();
}

}  // namespace
}  // namespace launchertest
