// The save writer asks the registered providers to fill the record at the
// moment it writes, and refuses when no provider is alive.
#include <memory>

#include "SaveFixture.h"
#include "engine/Objects.h"
#include "state/ZUSaveProviders.h"

namespace save_test {
namespace {

// A controller that keeps its own minions and fills them in when asked.
class DeckStandIn : public engine::Component, public ZUSaveProvider {
public:
    std::vector<ZUMinionData> owned;
    // Counts the calls, so a test can tell one question per save from none or two.
    int fills = 0;
    void FillSave(ZUSaveLiveState& save) override
    {
        ++fills;
        // Copies only its own part into the record and leaves the rest to the other providers;
        // owned stays intact for the next save.
        save.minions = owned;
    }
};

// A provider that is a plain shared object (weak_ptr form).
class QuestStandIn : public ZUSaveProvider {
public:
    int autoIndex = 0;
    int fills = 0;
    void FillSave(ZUSaveLiveState& save) override
    {
        ++fills;
        save.autoQuestNextIndex = autoIndex;
    }
};

class SaveProviders : public SaveFixture {
protected:
    // The save as written, or null.
    const FB_ZU_SAVE::Save* Written()
    {
        // The result is kept in the member because the returned pointer looks into its bytes. The
        // next call replaces them, so finish with one save before asking for another.
        checked = SAVELOAD_100::Verify(Stored());
        return checked.save();
    }
    // The save must not be null; callers assert that first.
    static size_t Minions(const FB_ZU_SAVE::Save* s) { return s->minion()->minionList()->size(); }

    SAVELOAD_100::Checked checked;
};

TEST_F(SaveProviders, EachSaveIsFilledFromTheProvidersAsTheyAreThen)
{
    ZULocalUser& u = ZULocalUser::Instance();
    engine::GameObject& obj = engine::create_object("ZUDeckController");
    auto& deck = obj.add_component<DeckStandIn>();
    auto quests = std::make_shared<QuestStandIn>();
    SAVELOAD_100::AddSaveProvider(&deck); // as a controller does: AddSaveProvider(this)
    SAVELOAD_100::AddSaveProvider(quests);
    // The fill count of 1 after the first save proves that this repeat added no second entry.
    SAVELOAD_100::AddSaveProvider(&deck); // twice is once
    EXPECT_EQ(deck.fills, 0) << "nothing is read before a save";

    deck.owned = {ZUMinionData(7, 1, 0, 3, 0, true)};
    quests->autoIndex = 4;
    ASSERT_TRUE(u.SaveMB());
    EXPECT_EQ(deck.fills, 1);
    EXPECT_EQ(quests->fills, 1);
    const FB_ZU_SAVE::Save* first = Written();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Minions(first), 1u);
    EXPECT_EQ(first->quest()->autoIndex(), 4);

    // Changed after the first save: the next save has the new state, not a
    // copy kept from before.
    deck.owned.push_back(ZUMinionData(8, 2, 1, 1, 0, false));
    quests->autoIndex = 5;
    ASSERT_TRUE(u.SaveMB());
    const FB_ZU_SAVE::Save* second = Written();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Minions(second), 2u);
    const auto* list = second->minion()->minionList();
    // The sum does not depend on order, which matters because the writer stores minions reversed.
    EXPECT_EQ(list->Get(0)->Id() + list->Get(1)->Id(), 15u) << "minions 7 and 8";
    EXPECT_EQ(second->quest()->autoIndex(), 5);
}

TEST_F(SaveProviders, WithoutProvidersTheWriterRefusesAndKeepsTheOldSave)
{
    // A marker text: any write, even an empty one, would replace it.
    prefs().set_string("dat100", "previous");
    EXPECT_TRUE(SAVELOAD_100::CheckNullError());
    // Starts as true, so the writer itself has to report the refusal.
    bool ok = true;
    EXPECT_EQ(SAVELOAD_100::SaveUserData(ok, true), "");
    EXPECT_FALSE(ok);
    EXPECT_FALSE(ZULocalUser::Instance().SaveMB());
    EXPECT_EQ(Stored(), "previous");
}

TEST_F(SaveProviders, AGoneProviderFillsNothingAndWhenAllAreGoneTheWriterRefuses)
{
    ZULocalUser& u = ZULocalUser::Instance();
    engine::GameObject& obj = engine::create_object("ZUDeckController");
    auto& deck = obj.add_component<DeckStandIn>();
    deck.owned = {ZUMinionData(7, 1, 0, 3, 0, true)};
    auto quests = std::make_shared<QuestStandIn>();
    quests->autoIndex = 9;
    // The two forms of registration: a Ref for a component, which notices that its object was
    // destroyed, and a weak_ptr for a shared object. Neither keeps the provider alive.
    SAVELOAD_100::AddSaveProvider(engine::Ref<ZUSaveProvider>(&deck));
    SAVELOAD_100::AddSaveProvider(std::weak_ptr<ZUSaveProvider>(quests));

    engine::destroy(&obj); // the deck controller is gone at once
    // One live provider is enough for a save; the part of the gone one stays empty, hence 0
    // minions below although deck owned one.
    ASSERT_TRUE(u.SaveMB()) << "the quest controller is still there";
    const FB_ZU_SAVE::Save* s = Written();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Minions(s), 0u) << "a gone provider fills nothing";
    EXPECT_EQ(s->quest()->autoIndex(), 9);
    EXPECT_EQ(ZUSaveProviders::Current().Count(), 1u);

    const std::string before = Stored();
    // Drops the last owner. The registry holds only a weak_ptr, so the provider is gone at once
    // and the writer has nobody left to ask.
    quests.reset();
    EXPECT_TRUE(SAVELOAD_100::CheckNullError());
    EXPECT_FALSE(u.SaveMB());
    EXPECT_EQ(Stored(), before);
}

TEST_F(SaveProviders, ARemovedProviderIsNotAsked)
{
    auto quests = std::make_shared<QuestStandIn>();
    SAVELOAD_100::AddSaveProvider(std::weak_ptr<ZUSaveProvider>(quests));
    // quests still owns the object, so the refusal below comes from the removal and not from an
    // expired pointer.
    SAVELOAD_100::RemoveSaveProvider(quests.get());
    EXPECT_FALSE(ZULocalUser::Instance().SaveMB());
    EXPECT_EQ(quests->fills, 0);
}

TEST_F(SaveProviders, ANewAppStartsWithNone)
{
    auto quests = std::make_shared<QuestStandIn>();
    SAVELOAD_100::AddSaveProvider(std::weak_ptr<ZUSaveProvider>(quests));
    EXPECT_FALSE(SAVELOAD_100::CheckNullError());
    // The provider is still alive here; only the change of App can have emptied the list.
    StartApp();
    EXPECT_TRUE(SAVELOAD_100::CheckNullError());
}

// Needs no App, as the rule works on a bare record.
TEST(SaveDungeonCap, TheRuleTheDungeonControllerAppliesToItsOwnRecords)
{
    struct Case {
        ZUDungeonData in, out;
    };
    // Only upper limits apply, 5 for difficulty and 9 for progress: 7/12 becomes 5/9, 5/9 sits on
    // the limit and stays, and -1/-3 passes untouched.
    const Case cases[] = {
        {{100, 7, 12}, {100, 5, 9}},
        {{101, 6, 10}, {101, 5, 9}},
        {{102, 5, 9}, {102, 5, 9}},
        {{103, -1, -3}, {103, -1, -3}},
    };
    for (const Case& c : cases) {
        // Capped in a copy, so the failure message can still show the input.
        ZUDungeonData d = c.in;
        SAVELOAD_100::CapDungeon(d);
        EXPECT_EQ(d, c.out) << c.in._difficulty << "/" << c.in._progress;
    }
}

} // namespace
} // namespace save_test
