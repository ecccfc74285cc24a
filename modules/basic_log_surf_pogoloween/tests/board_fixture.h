#pragma once
// The surf board's world: the board's object with the boost effect (parent of tracker 28), the
// spinning part (tracker 13) and the handle (parent of tracker 14); seven effects in its object
// pile, written from outside; the object given in AID_1_494; the local user on foot.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "basic_log_surf_pogoloween.h"
#include "element_test.h"
#include "qel/aids.h"
#include "qel/values.h"

namespace surf_test {

using namespace qel;
using engine::Element;
using engine::Object;
using test::Host;
using test::Obj;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using C = Cbasic_log_surf_pogoloween;

class Board : public test::ElementTest<C> {
protected:
    Object& boostEffect = host.CreateObject("boostEffect");
    Object& boostTracker = host.CreateObject("boostTracker");
    Object& spinner = host.CreateObject("spinner");
    Object& handle = host.CreateObject("handle");
    Object& grip = host.CreateObject("grip");
    Object& given = host.CreateObject("given");
    std::vector<Object*> effects;  // effects[n]: pile entry n, 1 to 7

    Board() {
        effects.push_back(nullptr);
        for (int n = 1; n <= 7; ++n) effects.push_back(&host.CreateObject("fx" + std::to_string(n)));
        boostTracker.tracker = 28;
        spinner.tracker = 13;
        grip.tracker = 14;
        host.SetParent(boostTracker, &boostEffect);
        host.SetParent(grip, &handle);
    }
    // The board, initialised; activated (OnLoad run) unless `load` is false.
    void Make(bool load = true) {
        e = &host.Create("basic_log_surf_pogoloween", Host::GeneratedTable(C::kTableShare), Host::id(C::kKind), "board");
        for (Object* part : {&boostEffect, &spinner, &handle}) host.SetParent(*part, &e->object());
        ASSERT_TRUE(host.Init(*e));
        host.EnableNotify(*e);
        std::vector<QelData> pile;
        for (int n = 1; n <= 7; ++n) pile.push_back(Obj(*effects[static_cast<size_t>(n)]));
        Write(aid::AID_OBJECT_PILE, Pile(pile));
        Write(aid::AID_1_494, Obj(given));
        if (load) host.Activate(*e, 7);
        Clear();
    }
    void Ride(const QelData& mount) { host.SetAttribute(host.User().sit, qel::Aid(aid::AID_PLAYER_MOUNT), mount); }
    std::string Fx(int n) const { return "@fx" + std::to_string(n); }
};

}  // namespace surf_test
