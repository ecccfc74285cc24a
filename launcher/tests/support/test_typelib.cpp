// A library that holds a type library and nothing else: it registers no window class, so loading
// it and letting it go leaves the process as it was. Its class names an interface it does not hold.
#include <iterator>

#include "qelwin32/resource.h"
#include "qelwin32/typelib.h"

namespace {

constexpr GUID kLibid = {0x5D1C2B3D, 0x0000, 0x0000, {0, 0, 0, 0, 0, 0, 0, 0xB0}};
constexpr GUID kIid = {0x5D1C2B3D, 0x0000, 0x0000, {0, 0, 0, 0, 0, 0, 0, 0xB1}};
constexpr GUID kClsid = {0x5D1C2B3D, 0x0000, 0x0000, {0, 0, 0, 0, 0, 0, 0, 0xB2}};
constexpr GUID kElsewhere = {0x5D1C2B3D, 0x0000, 0x0000, {0, 0, 0, 0, 0, 0, 0, 0xB3}};  // in no type here
constexpr GUID kPlainIid = {0x5D1C2B3D, 0x0000, 0x0000, {0, 0, 0, 0, 0, 0, 0, 0xB4}};  // called through its table
// The class implements the library's last interface, and one the library does not hold.
constexpr qelwin32::TypeLibImpl kImplemented[] = {{&kPlainIid, IMPLTYPEFLAG_FDEFAULT}, {&kElsewhere, 0}};
constexpr qelwin32::TypeLibType kTypes[] = {
    {TKIND_DISPATCH, "_DTestTyped", kIid, "A test interface", TYPEFLAG_FDISPATCHABLE, nullptr, 0, nullptr, 0, nullptr,
     0},
    {TKIND_COCLASS, "TestTyped", kClsid, "A test class", TYPEFLAG_FCANCREATE, nullptr, 0, nullptr, 0, kImplemented,
     static_cast<int>(std::size(kImplemented))},
    {TKIND_INTERFACE, "ITestPlain", kPlainIid, "A test interface without dispatch", 0, nullptr, 0, nullptr, 0, nullptr,
     0},
};
constexpr qelwin32::TypeLibrary kTypeLibrary = {"TESTTYPEDLib", kLibid, 1, 0, 0x409, "A test library",
                                                "typed.hlp", nullptr, 0, kTypes,
                                                static_cast<int>(std::size(kTypes))};

}  // namespace

QEL_RESOURCES({"TYPELIB", 1, &kTypeLibrary, sizeof kTypeLibrary});
