// The hunt's frame on the situation base, for the build these tests are compiled for: counts and
// kind, the table it needs, the keys of its entries, Init's start values, copies, and the
// attribute table over the base's.
#include <set>

#include "hunt_fixture.h"

namespace hunt_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Frame : public Hunt {};

TEST_F(Frame, CountsKindAndTypeStandOverTheBase) {
    EXPECT_EQ(h().qelLevel_.firstLogic, 77);
    EXPECT_EQ(h().logicCount, 151);
    EXPECT_EQ(h().qelLevel_.firstVariable, 88);
    EXPECT_EQ(h().variableCount, 190);
    EXPECT_EQ(h().experienceCount, 0);
    EXPECT_EQ(h().GetKid(), Host::id(158));
    EXPECT_EQ(h().GetType(), qel::LOGICTYPE_DERIVED);
    EXPECT_EQ(H(nullptr).GetType(), qel::LOGICTYPE_DERIVED);  // before Init too
}

TEST_F(Frame, ATableOf180RecordsIsEnoughAndAShorterOneIsRefused) {
    EXPECT_NO_THROW(host.create(kModule, H::kHuntKind, 180, 0, "exact"));
    EXPECT_THROW(host.create(kModule, H::kHuntKind, 179, 0, "short"), std::runtime_error);
    // Another kind at index 158 builds nothing.
    EXPECT_THROW(host.Create(kModule, Host::GeneratedTable(180), Host::id(78)), std::runtime_error);
}

// Entry n of the level takes identifier 86 + n, the last five the base's load and save keys
// and the level's own activation, return and place keys; none has a period once bound.
TEST_F(Frame, EntriesTakeTheirKeysAndStartIdle) {
    const H& hunt = *static_cast<H*>(host.create(kModule, H::kHuntKind, H::kHuntTable, 0, "fresh").logic());
    const T_LOGICENTRY* own = hunt.logicEntries + hunt.qelLevel_.firstLogic;
    const std::pair<int, int32_t> keys[] = {{0, 86},  {2, 88},  {17, 103}, {45, 131}, {68, 154},
                                            {69, 60}, {70, 65}, {71, 155}, {72, 156}, {73, 157}};
    for (const auto& [entry, index] : keys) EXPECT_EQ(own[entry].key, static_cast<uint32_t>(Host::id(index))) << entry;
    for (int n = 0; n < 74; ++n) {
        EXPECT_EQ(own[n].period, 0) << n;
        EXPECT_TRUE(own[n].ref.IsEmpty()) << n;
    }
}

// Each override answers to its own key and to the base's; the base's save routine never runs.
TEST_F(Frame, BaseKeysReachTheLevelsOverrides) {
    for (const auto& [baseKey, ownKey] : {std::pair{59, 155}, {74, 157}, {75, 156}}) {
        std::vector<std::string> runs[2];
        for (int k = 0; k < 2; ++k) {
            host.ClearTrace();
            EXPECT_TRUE(host.RunIndex(*e, k == 0 ? baseKey : ownKey));
            runs[k] = Names();  // handles and grown piles differ from run to run
        }
        EXPECT_FALSE(runs[0].empty()) << baseKey;
        EXPECT_EQ(runs[0], runs[1]) << baseKey;
    }
    for (int32_t key : {66, 103}) {
        ghosts[0]->attributes.erase(aid::AID_BASIC_SIGNAL);
        Write(aid::AID_1_198, Obj(*ghosts[0]));
        Write(aid::AID_1_491, N(14));
        EXPECT_TRUE(host.RunIndex(*e, key));
        EXPECT_EQ(At(*ghosts[0], aid::AID_BASIC_SIGNAL).GetDoubleValue(), 3) << key;
    }
    host.ClearTrace();
    Run(Csituation_log::kOnSave);
    EXPECT_THAT(Calls(), IsEmpty());  // the base's save writes 17 entries and updates the parent
    host.ClearTrace();
    Run(Csituation_log::kOnLoad);
    ASSERT_FALSE(Calls().empty());
    EXPECT_EQ(Names().front(), "TIME");  // this level's load, not the base's
    EXPECT_FALSE(host.Run(*e, static_cast<uint32_t>(Host::id(H::kWorldTimer1))));  // held by no entry
    EXPECT_FALSE(host.Run(*e, 0xBADF00Du));
}

TEST_F(Frame, InitSetsTheStartValuesAndCallsNoEntryPoint) {
    host.ClearTrace();
    Element& fresh = host.create(kModule, H::kHuntKind, H::kHuntTable, 0, "fresh");
    EXPECT_THAT(host.calls(&fresh), IsEmpty());
    const H& f = *static_cast<H*>(fresh.logic());
    EXPECT_EQ(f.closeTarget.GetType(), QelData::TYPE_KID);
    EXPECT_EQ(f.closeTarget.GetKID(), Host::id(84));
    const std::pair<const QelData*, double> numbers[] = {
        {&f.tirageCimetiere, 0},     {&f.indicePile, 0},        {&f.nbEtoilesVictoire, 10},
        {&f.nbEtoilesVoulues, 10},   {&f.chronoChute, 600},     {&f.etatPibuoMonte, 2},
        {&f.delaiChuteBonus, 30000}, {&f.delaiChuteBonusPibuo, 30000}, {&f.dureePibuo, 40},
        {&f.dureeInvisibilite, 20},  {&f.nbFantomesVoulus, 6},  {&f.scoreJoueur, 0},
        {&f.remiseDemandee, 0},      {&f.nbFantomesLances, 0},  {&f.tempsPibuo, 30000},
        {&f.nbReplacements, 0},      {&f.currentPlace, 1},      {&f.targetPlace, 1},
    };
    for (const auto& [member, value] : numbers) {
        EXPECT_EQ(member->GetType(), QelData::TYPE_NUMBER);
        EXPECT_EQ(member->GetDoubleValue(), value);
    }
    for (const QelData* object : {&f.etoileCourante, &f.joueurCourant, &f.cavalierPibuo, &f.positionEtoile,
                                  &f.positionCourante, &f.monturePibuo, &f.joueurAttrape}) {
        EXPECT_TRUE(object->IsObject());
        EXPECT_TRUE(object->GetSITID().IsNone());
    }
    EXPECT_TRUE(f.nbFantomes.IsEmpty() && f.joueurLocal.IsEmpty() && f.chronoPibuo.IsEmpty());
    // Every attribute of the level's own members starts empty.
    for (int32_t index = 89; index <= 190; ++index) {
        int32_t a = 0;
        QelData v;
        ASSERT_TRUE(fresh.logic()->GetVariable(index, a, v));
        QelData base;
        const bool baseHeld = static_cast<Csituation_log&>(*fresh.logic()).Csituation_log::GetValue(QelData(a, IDT_AID), base);
        if (!baseHeld) {
            EXPECT_TRUE(v.IsEmpty()) << index;
        }
    }
}

TEST_F(Frame, CopiesOwnTheirTableAndBindingUse) {
    h().scoreJoueur = N(7);
    const int32_t uses = H::QelLpiBinding().lpiUseCount;
    {
        auto* copy = new H(h());
        EXPECT_EQ(H::QelLpiBinding().lpiUseCount, uses + 1);
        EXPECT_NE(copy->qelLevel_.idInfo, h().qelLevel_.idInfo);
        EXPECT_EQ(copy->qelLevel_.idInfo[158].id, Host::id(158));
        EXPECT_EQ(copy->scoreJoueur.GetDoubleValue(), 7);
        EXPECT_EQ(Names(copy->AID_4_146), Names(h().AID_4_146));
        H other(*copy);
        other = h();
        EXPECT_EQ(H::QelLpiBinding().lpiUseCount, uses + 2);  // assignment keeps its own use
        delete copy;
        EXPECT_EQ(other.qelLevel_.idInfo[84].id, Host::id(84));
    }
    EXPECT_EQ(H::QelLpiBinding().lpiUseCount, uses);
    EXPECT_EQ(h().qelLevel_.idInfo[158].id, Host::id(158));
}

// ---------------------------------------------------------------- attributes

TEST_F(Frame, TheLevelServesItsAttributesAfterTheBasesEightyEight) {
    int32_t a = 0;
    QelData v, w;
    ASSERT_TRUE(h().GetVariable(32, a, v));
    EXPECT_EQ(a, aid::AID_4_496);
    ASSERT_TRUE(h().GetVariable(89, a, w));
    EXPECT_EQ(a, aid::AID_4_496);
    EXPECT_EQ(Names(v), Names(w));
    EXPECT_EQ(Names(w).size(), 8u);
    ASSERT_TRUE(h().GetVariable(190, a, v));
    EXPECT_EQ(a, aid::AID_SAVE_PILE);
    EXPECT_EQ(v.PileSize(), 17);  // the base's save pile, filled at activation
    for (int32_t outside : {0, 191, -1}) {
        a = 12345;
        v = N(9);
        EXPECT_FALSE(h().GetVariable(outside, a, v)) << outside;
        EXPECT_EQ(a, 12345);
        EXPECT_EQ(v.GetDoubleValue(), 9);
    }
}

// 102 attributes: 32 that the base serves too, from the same member; by kind 34, 1, 1 and 66.
TEST_F(Frame, ThirtyTwoRowsAreTheBasesOwnMembers) {
    std::set<int32_t> base;
    for (int32_t index = 1; index <= 88; ++index) {
        int32_t a = 0;
        QelData v;
        ASSERT_TRUE(h().GetVariable(index, a, v));
        base.insert(a);
    }
    int baseHeld = 0, kinds[5] = {};
    std::set<int32_t> own;
    for (int32_t index = 89; index <= 190; ++index) {
        int32_t a = 0;
        QelData v;
        ASSERT_TRUE(h().GetVariable(index, a, v));
        EXPECT_TRUE(own.insert(a).second) << index;
        ++kinds[qel::AidKind(a)];
        if (base.count(a)) ++baseHeld;
    }
    EXPECT_EQ(baseHeld, 32);
    EXPECT_EQ(kinds[1], 34);
    EXPECT_EQ(kinds[2], 1);
    EXPECT_EQ(kinds[3], 1);
    EXPECT_EQ(kinds[4], 66);
    // A base-held row written through the scene is the base's member.
    Write(aid::AID_CHRONO, N(4321));
    EXPECT_EQ(h().chrono.GetDoubleValue(), 4321);
    Write(aid::AID_4_192, Pile({N(1), N(2)}));
    EXPECT_EQ(h().fadeInArg1.PileSize(), 2);
}

TEST_F(Frame, ValueAccessorsServeEveryRowAndPassTheRestToTheBase) {
    // Each row keeps a value of its own: all written first, then each read back.
    for (int pass = 0; pass < 2; ++pass) {
        for (int32_t index = 89; index <= 190; ++index) {
            int32_t a = 0;
            QelData v;
            ASSERT_TRUE(h().GetVariable(index, a, v));
            if (pass == 0) {
                EXPECT_TRUE(h().SetValue(qel::Aid(a), N(1000 + index))) << index;
            } else {
                ASSERT_TRUE(h().GetValue(qel::Aid(a), v)) << index;
                EXPECT_EQ(v.GetDoubleValue(), 1000 + index) << index;
            }
        }
    }
    h().AID_1_98 = N(5);
    h().AID_1_98.SetDoubleMinValue(-2);
    h().AID_1_98.SetDoubleMaxValue(9);
    QelData v;
    ASSERT_TRUE(h().GetValue(qel::Aid(aid::AID_1_98), v));
    EXPECT_EQ(v.GetDoubleValue(), 5);
    EXPECT_EQ(v.GetDoubleMaxValue(), 0);  // a fresh plain number
    ASSERT_TRUE(h().GetMinValue(qel::Aid(aid::AID_1_98), v));
    EXPECT_EQ(v.GetDoubleValue(), -2);
    ASSERT_TRUE(h().GetMaxValue(qel::Aid(aid::AID_1_98), v));
    EXPECT_EQ(v.GetDoubleValue(), 9);
    EXPECT_TRUE(h().SetMinValue(qel::Aid(aid::AID_4_146), -7));
    EXPECT_EQ(h().AID_4_146.GetDoubleMinValue(), -7);
    EXPECT_TRUE(h().SetMaxValue(qel::Aid(aid::AID_2_264), 7200));
    EXPECT_EQ(h().clockStart.GetDoubleMaxValue(), 7200);
    // Served by the base alone, and by nobody.
    EXPECT_TRUE(h().GetValue(qel::Aid(aid::AID_ACTION), v));
    v = N(3);
    EXPECT_FALSE(h().GetValue(qel::Aid(qel::aid::Make(1, 9999)), v));
    EXPECT_EQ(v.GetDoubleValue(), 3);
    EXPECT_FALSE(h().SetValue(qel::Aid(qel::aid::Make(1, 9999)), N(1)));
}

// The level posts no change message of its own; the base posts once for each of its kind-3 writes.
TEST_F(Frame, OnlyTheBasesKindThreeAttributesPostTheChangeMessage) {
    Write(aid::AID_3_519, N(5));
    EXPECT_EQ(h().AID_3_519.GetDoubleValue(), 5);
    EXPECT_THAT(host.lines("PostLogicMessage"), IsEmpty());
    Write(aid::AID_BASIC_SIGNAL, N(200));  // above 100: the base's pocket check, no event
    EXPECT_THAT(host.lines("PostLogicMessage"), ElementsAre("PostLogicMessage(key:changed, aid:0x3024D, 200)"));
    host.ClearTrace();
    h().notifyEnabled = false;
    Write(aid::AID_BASIC_SIGNAL, N(1));
    EXPECT_THAT(host.lines("PostLogicMessage"), IsEmpty());
}

TEST_F(Frame, EveryMethodWithoutASurfaceAnswersFalse) {
    // Nor do they change anything: each member a method writes before its first call starts at a
    // value none of them would leave there.
    const std::pair<QelData H::*, QelData> members[] = {
        {&H::AID_1_491, N(14)}, {&H::targetPlace, N(4)},  // the event code, the place asked for
        // the stars: the draw, the placing, the marker search, the count
        {&H::valeurRandom, N(12)}, {&H::echelleTirage, N(0.5)}, {&H::tirageRandom, N(77)},
        {&H::nbEtoilesComptees, N(3)}, {&H::indicePile, N(5)}, {&H::indiceRecherche, N(6)}, {&H::scoreJoueur, N(7)},
        // a fall and the ghosts
        {&H::AID_1_156, Obj(user)}, {&H::joueurCourant, None()}, {&H::drapeauTest, N(8)},
        {&H::nbFantomesLances, N(9)}, {&H::indiceFantome, N(11)},
        // the bonuses, invisibility and the Pibuo
        {&H::indiceBonus, N(13)}, {&H::tempsInvisibilite, N(15)}, {&H::AID_1_511, N(16)},
        {&H::monturePibuo, None()}, {&H::tempsPibuo, N(17)}, {&H::AID_1_362, N(18)},
        // the storm's draws and volumes
        {&H::tirageEboulement, N(19)}, {&H::volumeEboulement, N(20)}, {&H::tirageOiseau, N(21)},
        {&H::volumeOiseau, N(22)}, {&H::tirageFoudre, N(23)}, {&H::volumeTonnerre, N(24)},
    };
    for (const auto& [member, start] : members) h().*member = start;
    const std::pair<int32_t, std::vector<Object*>> piles[] = {
        {aid::AID_4_123, {stars[0], stars[1]}},  // placed stars
        {aid::AID_4_92, {positions[2]}},         // free positions
        {aid::AID_4_537, {fx1}},                 // collection effects
        {aid::AID_4_43, {ghosts[3]}},            // caught players waiting
    };
    for (const auto& [attribute, objects] : piles) Write(attribute, PileOf(objects));
    // Every entry of the level, by its source.
    using Method = bool (H::*)(_UNIPARAM*);
    const Method methods[] = {
        // activation, loading, events, places and questions
        &H::LogicActivate, &H::LogicActivatePerso, &H::OnLoad, &H::OnLoadPerso, &H::OnSave,
        &H::ActuEvFromExt, &H::OnEvent, &H::nouveauLieu, &H::Retour, &H::Question, &H::QuestionSortir,
        &H::Rejouer, &H::Sortir,
        // the stars
        &H::ReinitEtoile, &H::empilePos, &H::empileEtoile, &H::empileParticuleCollecte,
        &H::GererPresenceEtoile, &H::PlacerEtoile, &H::RecupPos, &H::Random, &H::EtoileCollecte,
        &H::RemettreEtoile, &H::RemettreTouteEtoile, &H::FaireFlotterEtoile, &H::ArreterFlotterEtoile,
        &H::RepererEtoile, &H::LibererRepere, &H::AjouterScoreJoueur, &H::VictoireJoueur,
        // caught players, falls, obstacles and ghosts
        &H::affecterJoueur, &H::replacerJoueur, &H::TraiterChute, &H::ReduireBoiteObstacle,
        &H::ReduireBoite, &H::GererEtreVirtuel, &H::LancerFantome, &H::RetirerFantome,
        &H::VerifierPoursuiteFantome,
        // bonuses and invisibility
        &H::InitBonus, &H::DeclencherChuteBonus, &H::DeclencherChuteBonusPibuo, &H::ChoisirPositionBonus,
        &H::DetruireBonusActif, &H::RendreJoueurInvisible, &H::DemarrerInvisibilite,
        &H::GererTempsInvisibilite, &H::RendreJoueurVisible, &H::ForcerJoueurVisible,
        &H::InitParticuleTransfoInv, &H::DemarrerFxInvisibilite, &H::EteindreFxInvisibilite,
        // the Pibuo
        &H::JoueurDevientPibuo, &H::JoueurTransformePibuo, &H::ControlerMonterAchever, &H::GererTempsPibuo,
        &H::JoueurDescendPibuo, &H::ControlerDescentePibuo, &H::DeclencherModeFuite, &H::ArreterModeFuite,
        &H::RendreEtoileFantomeJoueurPibuo, &H::verifierFilsPibuo,
        // the storm and the passages
        &H::GererAmbianceSonore, &H::DeclencherEboulement, &H::DeclencherOiseau, &H::AmbianceCimetiere,
        &H::CriResonnePibuo, &H::DeclencherFoudre, &H::DeclencherFoudre2, &H::DeclencherFoudrePibuo,
        &H::InitPassageKitoi, &H::RendrePassageFantome, &H::DeclencherParticulePassage,
        &H::EteindreParticulePassage,
    };
    for (size_t k = 0; k < std::size(methods); ++k) EXPECT_FALSE(WithoutSurface(methods[k])) << k;
    EXPECT_THAT(Calls(), IsEmpty());
    for (const auto& [member, start] : members) {
        EXPECT_TRUE(h().*member == start) << host.Describe(start) << " became " << host.Describe(h().*member);
    }
    for (const auto& [attribute, objects] : piles) {
        std::vector<std::string> names;
        for (const Object* o : objects) names.push_back(o->name);
        EXPECT_EQ(NamesOf(attribute), names) << attribute;
    }
}

}  // namespace
}  // namespace hunt_test
