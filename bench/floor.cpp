/*
 * Stores and reads ignore the attribute passed and go straight to one member held by reference.
 */
#include "floor.h"

#include <utility>

#include "qel/level.h"

namespace {
class MemberFloor final : public AttributeFloor {
public:
    explicit MemberFloor(QelData& m) : member_(m) {}
    bool SetValue(QelData, QelData value) override {
        member_ = std::move(value);
        return true;
    }
    bool GetValue(QelData, QelData& result) override {
        result = qel::detail::ReadByValue(member_);
        return true;
    }

private:
    QelData& member_;
};
}  // namespace

// The caller owns the returned object, and `member` must outlive it.
AttributeFloor* MakeAttributeFloor(QelData& member) { return new MemberFloor(member); }
