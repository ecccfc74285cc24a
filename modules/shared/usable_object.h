#pragma once
// The verbs and tables that every usable object of the world holds in the same form: the
// action request with its two arguments, the standard action table, taking and analysing,
// and the interaction rows the engine reads. Each module gives its own members and
// identifier indexes; the calls go through that module's own binding.
#include <cstdint>

#include "QelData.h"
#include "effect_routines.h"
#include "qel/aids.h"
#include "qel/level.h"
#include "qel/values.h"

namespace qel::shared {

// The action request of a usable object: the change message of AID_ACTION runs the method at
// that number of the action pile, after the request's requester (AID_ACTION_ARG2) and object
// (AID_ACTION_ARG1) were copied into the module's variables and the three attributes were
// cleared by plain stores, which post no further message.
struct ActionRequest {
    QelData& action;
    QelData& arg2;  // AID_ACTION_ARG2: the requester
    QelData& arg1;  // AID_ACTION_ARG1: the object used
    const QelData& keys;
    QelData& key;
    QelData& arg2Value;
    QelData& arg1Value;
};

template <class C>
bool RunUsableObjectRequest(C& self, const _UNIPARAM* p, const ActionRequest& r) {
    if (!self.surface) return false;
    RunActionRequest(self, p, r.action, r.keys, r.key, [&r] {
        r.arg2Value = qel::ByValue(r.arg2);
        r.arg1Value = qel::ByValue(r.arg1);
        r.arg2 = qel::NoObject();
        r.arg1 = qel::NoObject();
    });
    return true;
}

// The two piles of an action table, filled in step (the key added last is action 1).
struct ActionTable {
    QelData& keys;
    QelData& values;
};

// Identifier indexes of the standard verbs' methods in a module's table.
struct VerbKeys {
    int32_t prendre, analyser, invalidAction, contact, energiseur, marche;
};
// What the value pile holds beside each standard verb.
struct VerbValues {
    double prendre, analyser, contact, energiseur, marche;
};

// InitPileActionKid2: the machines' standard verbs on top of the action table, so that
// 1 Prendre, 2 Analyser, 3 Contact, 4 Energiseur, 5 Marche and 6 to 8 do nothing.
template <class C>
bool InitPileActionKid2(C& self, const ActionTable& t, const VerbKeys& k, const VerbValues& v) {
    if (!self.surface) return false;
    for (int32_t index : {k.invalidAction, k.invalidAction, k.invalidAction, k.marche, k.energiseur, k.contact,
                          k.analyser, k.prendre})
        t.keys.AddPile(self.key(index));
    for (double value : {0.0, 0.0, 0.0, v.marche, v.energiseur, v.contact, v.analyser, v.prendre})
        t.values.AddPile(QelData(value));
    return true;
}

// The values most machines give their standard verbs.
inline constexpr VerbValues kMachineVerbValues{.prendre = 400, .analyser = 2000, .contact = 400, .energiseur = 1500,
                                               .marche = 400};

// InitPileActionKid2 for a module whose table names the verbs' methods kPrendre, kAnalyser,
// kInvalidAction, kContact, kEnergiseur and kMarche.
template <class C>
bool InitPileActionKid2(C& self, const ActionTable& t, const VerbValues& v = kMachineVerbValues) {
    return InitPileActionKid2(self, t,
                              {.prendre = C::kPrendre, .analyser = C::kAnalyser, .invalidAction = C::kInvalidAction,
                               .contact = C::kContact, .energiseur = C::kEnergiseur, .marche = C::kMarche},
                              v);
}

// InitPileActionKid1: the containers' verbs on top of the action table: 1 Prendre,
// 2 Analyser, 3 to 5 do nothing; the two verbs carry empty values.
template <class C>
bool InitPileActionKid1(C& self, const ActionTable& t, int32_t prendre, int32_t analyser, int32_t invalidAction) {
    if (!self.surface) return false;
    for (int32_t index : {invalidAction, invalidAction, invalidAction, analyser, prendre}) t.keys.AddPile(self.key(index));
    for (const QelData& value : {QelData(0.0), QelData(0.0), QelData(0.0), QelData(), QelData()}) t.values.AddPile(value);
    return true;
}

// Prendre: while the object may be taken, the requester is asked to take it (its action 1,
// with the object as first argument); otherwise nothing is sent.
template <class C>
bool Prendre(C& self, const QelData& takeFlag, const QelData& requester) {
    if (!self.surface) return false;
    if (qel::ByValue(takeFlag) == QelData(1.0)) {
        SetAttributeOf(self.surface, requester, aid::AID_ACTION_ARG1, qel::OwnObject(self));
        SetAttributeOf(self.surface, requester, aid::AID_ACTION, QelData(1.0));
    }
    return true;
}

// Analyser: the object used on this one is asked to analyse it (its action 6, with this one
// as first argument and the requester as second).
template <class C>
bool Analyser(C& self, const QelData& object, const QelData& requester) {
    if (!self.surface) return false;
    SetAttributeOf(self.surface, object, aid::AID_ACTION_ARG2, requester);
    SetAttributeOf(self.surface, object, aid::AID_ACTION_ARG1, qel::OwnObject(self));
    SetAttributeOf(self.surface, object, aid::AID_ACTION, QelData(6.0));
    return true;
}

// Feedback of a usable object: an output-window entry shown only to the local player who made
// the request (the animations and the other sounds play for everyone).
template <class C>
void ShowToLocalPlayer(C& self, int32_t texts, double entry, const QelData& localUser, const QelData& requester) {
    if (localUser == requester) self.lpi(qel::lpi::SHOWOUTPUTENCENTRY, self.key(texts), entry);
}

// InvalidAction, and every verb that does nothing on a given object.
inline bool InvalidAction(const CElementLogique& self) { return self.surface != nullptr; }

// The interaction table: five piles filled in step, one row per way of using the object
// (a part of its model, the kind of object used on it, the action that use requests).
struct InteractionTable {
    QelData& part1;       // AID_4_484
    QelData& part2;       // AID_4_485
    QelData& part3;       // AID_4_486
    QelData& objectKind;  // AID_4_493
    QelData& action;      // AID_4_487

    void Row(const QelData& p1, const QelData& p2, const QelData& p3, const QelData& kind, double actionNumber) const {
        part1.AddPile(p1);
        part2.AddPile(p2);
        part3.AddPile(p3);
        objectKind.AddPile(kind);
        action.AddPile(QelData(actionNumber));
    }
    void Row(double p1, double p2, double p3, const QelData& kind, double actionNumber) const {
        Row(QelData(p1), QelData(p2), QelData(p3), kind, actionNumber);
    }
    // A row for the object as a whole.
    void Row(const QelData& kind, double actionNumber) const { Row(QelData(), QelData(), QelData(), kind, actionNumber); }
};

// A part of an object's model, as the interaction rows and colour animations name it.
struct ModelPart {
    double a, b, c;
};

}  // namespace qel::shared
