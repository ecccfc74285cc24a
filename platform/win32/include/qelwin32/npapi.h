#pragma once
// The browser plug-in interface as this system's plug-in and host speak it: the host's
// function table, the plug-in's function table, scriptable objects and variants.
#include <cstdint>

#include "qelwin32/winapi.h"

using NPError = int16_t;
using NPBool = uint8_t;
using NPIdentifier = void*;

constexpr NPError NPERR_NO_ERROR = 0, NPERR_GENERIC_ERROR = 1, NPERR_INVALID_FUNCTABLE_ERROR = 3,
                  NPERR_INCOMPATIBLE_VERSION_ERROR = 8;

struct NPP_t {
    void* pdata;  // the plug-in's
    void* ndata;  // the host's
};
using NPP = NPP_t*;

struct NPWindow {
    void* window;  // the host's window handle
    int32_t x, y;
    uint32_t width, height;
};

struct NPString {
    const char* UTF8Characters;
    uint32_t UTF8Length;
};

enum NPVariantType : int32_t {
    NPVariantType_Void = 0, NPVariantType_Null, NPVariantType_Bool, NPVariantType_Int32, NPVariantType_Double,
    NPVariantType_String, NPVariantType_Object
};

struct NPObject;
struct NPVariant {
    NPVariantType type;
    union {
        bool boolValue;
        int32_t intValue;
        double doubleValue;
        NPString stringValue;
        NPObject* objectValue;
    } value;
};

struct NPClass {
    uint32_t structVersion;
    NPObject* (*allocate)(NPP npp, NPClass* cls);
    void (*deallocate)(NPObject* obj);
    void (*invalidate)(NPObject* obj);
    bool (*hasMethod)(NPObject* obj, NPIdentifier name);
    bool (*invoke)(NPObject* obj, NPIdentifier name, const NPVariant* args, uint32_t count, NPVariant* result);
    bool (*invokeDefault)(NPObject* obj, const NPVariant* args, uint32_t count, NPVariant* result);
    bool (*hasProperty)(NPObject* obj, NPIdentifier name);
    bool (*getProperty)(NPObject* obj, NPIdentifier name, NPVariant* result);
    bool (*setProperty)(NPObject* obj, NPIdentifier name, const NPVariant* value);
    bool (*removeProperty)(NPObject* obj, NPIdentifier name);
    bool (*enumerate)(NPObject* obj, NPIdentifier** names, uint32_t* count);
    bool (*construct)(NPObject* obj, const NPVariant* args, uint32_t count, NPVariant* result);
};

struct NPObject {
    NPClass* _class;
    uint32_t referenceCount;
};

enum NPNVariable : int32_t { NPNVWindowNPObject = 15 };
enum NPPVariable : int32_t {
    NPPVpluginNameString = 1, NPPVpluginDescriptionString = 2, NPPVpluginScriptableNPObject = 15
};

// What the host offers the plug-in (given to NP_Initialize).
struct NPNetscapeFuncs {
    uint16_t size;
    uint16_t version;
    NPError (*getvalue)(NPP npp, NPNVariable variable, void* out);
    NPObject* (*createobject)(NPP npp, NPClass* cls);
    NPObject* (*retainobject)(NPObject* obj);
    void (*releaseobject)(NPObject* obj);
    NPIdentifier (*getstringidentifier)(const char* name);
    char* (*utf8fromidentifier)(NPIdentifier id);
    bool (*getproperty)(NPP npp, NPObject* obj, NPIdentifier name, NPVariant* result);
    bool (*evaluate)(NPP npp, NPObject* obj, NPString* script, NPVariant* result);
    void (*releasevariantvalue)(NPVariant* v);
    void (*memfree)(void* p);
    void* (*memalloc)(uint32_t size);
    void (*pluginthreadasynccall)(NPP npp, void (*fn)(void*), void* data);
};

// What the plug-in offers the host (filled by NP_GetEntryPoints).
struct NPPluginFuncs {
    uint16_t size;
    uint16_t version;
    NPError (*newp)(const char* type, NPP npp, uint16_t mode, int16_t argc, char** argn, char** argv, void* saved);
    NPError (*destroy)(NPP npp, void** saved);
    NPError (*setwindow)(NPP npp, NPWindow* window);
    void* newstream;
    void* destroystream;
    void* asfile;
    void* writeready;
    void* write;
    void* print;
    int16_t (*event)(NPP npp, void* event);
    void* urlnotify;
    void* javaClass;
    NPError (*getvalue)(NPP npp, NPPVariable variable, void* out);
    void* setvalue;
};

using NP_GetEntryPointsFn = NPError (*)(NPPluginFuncs*);
using NP_InitializeFn = NPError (*)(NPNetscapeFuncs*);
using NP_ShutdownFn = NPError (*)();
using NP_GetMIMEDescriptionFn = const char* (*)();
