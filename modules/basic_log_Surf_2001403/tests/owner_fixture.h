#pragma once
// The surf board with an owner: the board's object with two particle systems and a plain part
// under it, activated on a world with the local user; requests are written as another element
// writes them.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "basic_log_Surf_2001403.h"
#include "element_test.h"
#include "qel/aids.h"
#include "qel/values.h"

namespace owner_test {

using namespace qel;
using engine::Element;
using engine::Object;
using test::Host;
using test::Obj;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using C = Cbasic_log_Surf_2001403;

class Owner : public test::ElementTest<C> {
protected:
    Object& wake = host.CreateObject("wake", qel::KID_SYS_PARTICLES);
    Object& spray = host.CreateObject("spray", qel::KID_SYS_PARTICLES);
    Object& fin = host.CreateObject("fin");
    Object& rider = host.CreateObject("rider");

    // The board, activated (flags 7) unless `activate` is false; without particle systems when
    // `particles` is false.
    void Make(bool activate = true, bool particles = true) {
        e = &host.Create("basic_log_Surf_2001403", Host::GeneratedTable(C::kTableShare), Host::id(C::kKind), "board");
        if (particles) {
            host.SetParent(wake, &e->object());
            host.SetParent(spray, &e->object());
        }
        host.SetParent(fin, &e->object());
        ASSERT_TRUE(host.Init(*e));
        host.EnableNotify(*e);
        if (activate) host.Activate(*e, 7);
        Clear();
    }
    // An action request: its argument first, then its number.
    void Request(double number) {
        Write(aid::AID_ACTION_ARG1, Obj(rider));
        Write(aid::AID_ACTION, QelData(number));
    }
    void Drive(double state) { Write(aid::AID_3_552, QelData(state)); }
    QelData Kid(int32_t index) const { return QelData(e->Id(index), IDT_KID); }
    QelData Read(int32_t attribute) { return host.read(*e, attribute); }
};

}  // namespace owner_test
