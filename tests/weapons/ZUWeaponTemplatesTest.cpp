// The weapon templates: every weapon index the data may name has a template
// of the class the data table gives, a built class reads every field it
// needs from it, and the classes still to come are listed as such.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <set>
#include <string>

#include "data/ZUDBMakerWeapons.h"
#include "data/ZUDataManager.h"
#include "engine/DataResources.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Objects.h"
#include "engine/ResourceRegistry.h"
#include "engine/testing/TestHarness.h"
#include "weapons/ZUAbility.h"
#include "weapons/ZUArrowStun.h"
#include "weapons/ZUEffect.h"
#include "weapons/ZUHit.h"
#include "weapons/ZUWeapon.h"
#include "weapons/ZUWeaponClasses.h"
#include "weapons/ZUWeaponMaker.h"
#include "weapons/ZUWeaponTemplates.h"

namespace {

using engine::json::Json;

// Checks that the weapon data, the JSON templates and the class tables agree, both by reading
// templates as text and by making objects from them through the resource registry. LoadTemplate
// serves the text side and gives the same null result for a missing file and for one that does not
// parse. The fixture registers the templates before anything is instantiated, and the objects are
// made under one shared root. A pending class passes the template test as long as it is listed,
// but the test of fired weapons fails if a minion or tower uses it.
Json LoadTemplate(int index)
{
    std::optional<std::string> text = engine::load_data_text(ZUWeaponTemplates::DataPath(index));
    if (!text)
        return nullptr;
    std::optional<Json> parsed = engine::json::parse(*text);
    return parsed ? *parsed : Json(nullptr);
}

class WeaponTemplatesTest : public ::testing::Test {
protected:
    WeaponTemplatesTest() : h(engine::AppConfig{}, ZU_TEST_CONTENT_DIR)
    {
        // The instantiate calls in the tests find templates by path, so registration has to come
        // first.
        ZUWeaponTemplates::Register(h.app().resources());
        h.build([this] { root = &engine::create_object("Battle"); });
        h.step();
    }
    engine::testing::TestHarness h;
    engine::GameObject* root = nullptr;
};

TEST_F(WeaponTemplatesTest, EveryWeaponIndexHasATemplateOfItsClass)
{
    std::vector<std::string> pending;
    for (const ZUDBMakerWeapon& w : ZUDBMakerWeapons::All()) {
        SCOPED_TRACE("skill_" + std::to_string(w.index) + " " + std::string(w.className));
        Json tmpl = LoadTemplate(w.index);
        ASSERT_TRUE(tmpl.is_object()) << ZUWeaponTemplates::DataPath(w.index) << " is missing or not JSON";
        EXPECT_EQ(engine::json::get_text(tmpl, "class"), w.className);
        const ZUWeaponClasses::Class* cls = ZUWeaponClasses::FindBuilt(w.className);
        if (!cls) {
            EXPECT_TRUE(ZUWeaponClasses::IsPending(w.className)) << "neither built nor pending";
            // A pending class is not a failure: its weapons are gathered and printed at the end,
            // and the field and object checks are skipped because there is no built class to check
            // against.
            pending.push_back(std::to_string(w.index) + " " + std::string(w.className));
            continue;
        }
        for (const std::string& problem : ZUWeaponClasses::CheckTemplate(tmpl, *cls))
            ADD_FAILURE() << problem;
        // The engine's resources make an object of that very class.
        engine::GameObject* go = h.app().resources().instantiate(ZUWeaponMaker::TemplatePath(w.index), root);
        ASSERT_NE(go, nullptr);
        ZUWeapon* weapon = go->get<ZUWeapon>();
        ASSERT_NE(weapon, nullptr);
        // Both lookups are expected to give the same table entry, so the object has to bear the
        // name of its class.
        EXPECT_EQ(cls, ZUWeaponClasses::FindBuilt(go->name()));
    }
    std::string list;
    for (const std::string& p : pending)
        list += "\n  " + p;
    std::cout << "weapon templates waiting for their class:" << list << "\n";
}

// Every weapon a minion (dungeon bosses included) or a tower of the built
// data fires makes a weapon of a built class.
TEST_F(WeaponTemplatesTest, EveryWeaponTheDataFiresIsBuilt)
{
    // The manager is a shared instance. Resetting it makes this test load the data afresh, and the
    // reset at the end keeps that data from reaching later tests.
    ZUDataManager::ResetInstance();
    ZUDataManager& db = ZUDataManager::Instance();
    ASSERT_TRUE(db.IsLoaded()) << db.GetLoadError();
    std::vector<std::pair<std::string, int>> fired;
    // The maximum index is itself a valid minion, hence the inclusive bound.
    for (int32_t i = 0; i <= db.GetMinionMaxIndex(); ++i) {
        const auto& m = db.GetMinionInfo(i);
        const std::string who = "minion " + std::to_string(i);
        if (m.IsRanger())
            fired.emplace_back(who + " range", m.RangeIndex());
        // Zero stands for no skill, so it must not be looked up as a weapon.
        if (m.SkillIndex() != 0)
            fired.emplace_back(who + " skill", m.SkillIndex());
        if (m.Skill2Index() != 0)
            fired.emplace_back(who + " second skill", m.Skill2Index());
    }
    // The four tower kinds a battle sets up.
    for (int32_t t = 0; t < 4; ++t) {
        const auto& tower = db.Get_Tower_Info(t);
        const std::string who = "tower " + std::to_string(t);
        for (int32_t index : {tower.RangeIndex(), tower.SkillIndex()})
            if (index > 0)
                fired.emplace_back(who, index);
    }
    ASSERT_FALSE(fired.empty());
    std::set<int> checked;
    for (const auto& [who, index] : fired) {
        SCOPED_TRACE(who + " fires skill_" + std::to_string(index));
        const ZUDBMakerWeapon* w = ZUDBMakerWeapons::Find(index);
        ASSERT_NE(w, nullptr);
        EXPECT_NE(ZUWeaponClasses::FindBuilt(w->className), nullptr) << w->className << " is not built";
        // The class check above runs for every user, so a failure names each one that fires the
        // weapon; the object is made only once per index.
        if (!checked.insert(index).second)
            continue;
        engine::GameObject* go = h.app().resources().instantiate(ZUWeaponMaker::TemplatePath(index), root);
        ASSERT_NE(go, nullptr);
        EXPECT_NE(go->get<ZUWeapon>(), nullptr);
    }
    ZUDataManager::ResetInstance();
}

TEST_F(WeaponTemplatesTest, TheClassTablesNeitherOverlapNorMissADataClass)
{
    // A class must be in exactly one table: in both, its state would be ambiguous, and in neither,
    // the data would name a class nobody knows.
    std::set<std::string_view> built;
    for (const ZUWeaponClasses::Class& c : ZUWeaponClasses::Built())
        built.insert(c.name);
    for (std::string_view p : ZUWeaponClasses::Pending())
        EXPECT_EQ(built.count(p), 0u) << p << " is both built and pending";
    for (const ZUDBMakerWeapon& w : ZUDBMakerWeapons::All())
        EXPECT_TRUE(built.count(w.className) || ZUWeaponClasses::IsPending(w.className)) << w.className;
    // The code's own sub-arrows and rain arrows are arrows.
    for (int index : {11, 38, 39})
        EXPECT_EQ(ZUDBMakerWeapons::Find(index)->className, "ZUArrow");
}

TEST_F(WeaponTemplatesTest, TheCheckFindsMissingWrongAndUnknownFields)
{
    const ZUWeaponClasses::Class* stun = ZUWeaponClasses::FindBuilt("ZUArrowStun");
    ASSERT_NE(stun, nullptr);
    // The template has several mistakes at once: another class name, no sprite, a number for
    // m_isRolling, and m_speed, which the class does not read. The fields _isMissRadius and
    // m_timeStun are left out.
    Json bad = *engine::json::parse(R"({"class": "ZUArrow", "fields": {"m_isRolling": 1,
        "m_decalGround": "g", "_isMiss": false, "m_speed": 600}})");
    std::vector<std::string> problems = ZUWeaponClasses::CheckTemplate(bad, *stun);
    // Matches only a fragment, so the order of the problems and the rest of their wording may
    // change.
    auto has = [&](const std::string& fragment) {
        return std::any_of(problems.begin(), problems.end(),
                           [&](const std::string& p) { return p.find(fragment) != std::string::npos; });
    };
    EXPECT_TRUE(has("expected ZUArrowStun"));
    EXPECT_TRUE(has("no \"sprite\""));
    EXPECT_TRUE(has("m_isRolling has the wrong type"));
    EXPECT_TRUE(has("_isMissRadius is missing"));
    EXPECT_TRUE(has("m_timeStun is missing"));
    EXPECT_TRUE(has("m_speed is not read"));
}

TEST_F(WeaponTemplatesTest, TemplateFieldsReachTheWeapon)
{
    engine::GameObject* go = h.app().resources().instantiate(ZUWeaponMaker::TemplatePath(7), root);
    ASSERT_NE(go, nullptr);
    auto* stun = go->get<ZUArrowStun>();
    ASSERT_NE(stun, nullptr);
    Json tmpl = LoadTemplate(7);
    // The JSON number is read as a double and narrowed to float before it is compared with the
    // weapon's value.
    EXPECT_FLOAT_EQ(stun->GetTimeStun(), static_cast<float>(tmpl["fields"]["m_timeStun"].get<double>()));
    // The comparison above would also hold if both sides were zero, which this line rules out.
    EXPECT_GT(stun->GetTimeStun(), 0.0f);
}

TEST_F(WeaponTemplatesTest, EffectAbilityAndHitTemplatesCarryTheirComponents)
{
    engine::ResourceRegistry& r = h.app().resources();
    EXPECT_TRUE(r.has(ZUWeaponTemplates::EFFECT_PATH));
    EXPECT_TRUE(r.has(ZUWeaponTemplates::ABILITY_PATH));
    EXPECT_TRUE(r.has(ZUWeaponTemplates::HIT_BLEEDING_SMALL_PATH));
    // A component that is not null shows that the builder attached it, which a registered path
    // alone does not prove.
    EXPECT_NE(r.instantiate(ZUWeaponTemplates::EFFECT_PATH, root)->get<ZUEffect>(), nullptr);
    EXPECT_NE(r.instantiate(ZUWeaponTemplates::ABILITY_PATH, root)->get<ZUAbility>(), nullptr);
    EXPECT_NE(r.instantiate(ZUWeaponTemplates::HIT_BLEEDING_SMALL_PATH, root)->get<ZUHit>(), nullptr);
}

} // namespace
