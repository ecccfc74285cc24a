// Stand-in for the Direct3D library: one adapter whose description is
// QEL_STANDIN_ADAPTER (default "Stand-in display adapter"). Each call is recorded on the
// "d3d8" channel, so that a test sees the object let go.
#include <cstdlib>
#include <cstring>
#include <string>

#include "qelwin32/environment.h"
#include "system_api.h"

namespace {
class StandInDirect3D final : public qelsys::Direct3D {
public:
    HRESULT GetAdapterIdentifier(UINT adapter, DWORD flags, qelsys::AdapterIdentifier* out) override {
        qelwin32::Record("d3d8", "GetAdapterIdentifier " + std::to_string(adapter) + "," + std::to_string(flags));
        if (adapter != 0 || !out) return static_cast<HRESULT>(0x8876086Cu);
        std::memset(out, 0, sizeof *out);
        const char* env = std::getenv("QEL_STANDIN_ADAPTER");
        std::strncpy(out->Description, env ? env : "Stand-in display adapter", sizeof out->Description - 1);
        return 0;
    }
    ULONG Release() override {
        qelwin32::Record("d3d8", "Release");
        delete this;
        return 0;
    }

private:
    ~StandInDirect3D() = default;
};
}  // namespace

extern "C" QEL_EXPORT qelsys::Direct3D* Direct3DCreate8(UINT sdk) {
    qelwin32::Record("d3d8", "Direct3DCreate8 " + std::to_string(sdk));
    return sdk == 220 ? new StandInDirect3D : nullptr;
}
