#pragma once
// The least that the attribute operations' virtual signature costs: the same by-value arguments
// and the same by-value read, with no lookup and no level between caller and member. Built in a
// source file of its own so that the calls stay virtual.
#include "QelData.h"

class AttributeFloor {
public:
    virtual ~AttributeFloor() = default;
    virtual bool SetValue(QelData attribute, QelData value) = 0;
    virtual bool GetValue(QelData attribute, QelData& result) = 0;
};

// A floor that stores into and reads from `member`.
AttributeFloor* MakeAttributeFloor(QelData& member);
