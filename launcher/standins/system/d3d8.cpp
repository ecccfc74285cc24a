// Stand-in for the Direct3D library: one adapter whose description is
// QEL_STANDIN_ADAPTER (default "Stand-in display adapter").
#include <cstdlib>
#include <cstring>

#include "system_api.h"

namespace {
class StandInDirect3D final : public qelsys::Direct3D {
public:
    HRESULT GetAdapterIdentifier(UINT adapter, DWORD, qelsys::AdapterIdentifier* out) override {
        if (adapter != 0 || !out) return static_cast<HRESULT>(0x8876086Cu);
        std::memset(out, 0, sizeof *out);
        const char* env = std::getenv("QEL_STANDIN_ADAPTER");
        std::strncpy(out->Description, env ? env : "Stand-in display adapter", sizeof out->Description - 1);
        return 0;
    }
    ULONG Release() override {
        delete this;
        return 0;
    }

private:
    ~StandInDirect3D() = default;
};
}  // namespace

extern "C" QEL_EXPORT qelsys::Direct3D* Direct3DCreate8(UINT sdk) {
    return sdk == 220 ? new StandInDirect3D : nullptr;
}
