/*
 * Pins down the contract of the value-change hub: who is told, in what order, and what happens
 * when the lists change. Recording receivers are registered under a key, a value is broadcast for
 * that key, and their records are checked at once, since delivery happens inside the call. Refresh
 * requests run the other way, from someone who needs a value to the object that owns it.
 * Registrations belong to the hub of the current scene and go with it. The last test covers the
 * hub's other duty, stopping the game for server maintenance.
 */
#include <string>
#include <vector>

#include "engine/Time.h"
#include "shell/VALUE_CHANGE_CATEGORY.h"
#include "state/ZULocalUser.h"
#include "tests/shell/ShellFixture.h"

namespace shell_test {
namespace {

// Records what it is told, and may act while being told.
class RecordingReciever : public ZUValueReciever {
public:
    void Notify(int value) override
    {
        // Recorded before the callback runs, so the value is kept whatever the callback does to
        // the registrations.
        ints.push_back(value);
        if (onNotify)
            onNotify();
    }
    // Does not call onNotify, which is why a string broadcast adds nothing to the order list in
    // the first test.
    void NotifyString(const std::string& value) override { texts.push_back(value); }
    std::vector<int> ints;
    std::vector<std::string> texts;
    std::function<void()> onNotify;
};

class ValueBroadcastTest : public ShellFixture {
protected:
    RecordingReciever& Make(const std::string& name)
    {
        return engine::create_object(name).add_component<RecordingReciever>();
    }
};

TEST_F(ValueBroadcastTest, OnlyShownReceiversGetTheValueInRegistrationOrder)
{
    std::vector<std::string> order;
    RecordingReciever& first = Make("First");
    RecordingReciever& hiddenObject = Make("HiddenObject");
    RecordingReciever& disabled = Make("Disabled");
    // Active itself, but hidden through its parent, which is switched off below.
    RecordingReciever& hiddenParent = engine::create_object("Child", &engine::create_object("Parent")).add_component<RecordingReciever>();
    RecordingReciever& last = Make("Last");
    first.onNotify = [&] { order.push_back("first"); };
    last.onNotify = [&] { order.push_back("last"); };
    // Registered in another order than created, with last ahead of first, so the check on the
    // order cannot pass by following creation.
    for (RecordingReciever* r : {&last, &first, &hiddenObject, &disabled, &hiddenParent})
        vcd().Regist(ValueChangeKeys::MAIL_COUNT, r);
    // Three ways of not being shown: the object inactive, the component disabled, and an ancestor
    // inactive. Each one keeps its registration.
    hiddenObject.game_object().set_active(false);
    disabled.set_enabled(false);
    hiddenParent.game_object().parent()->set_active(false);

    vcd().Detect_Value_Int(ValueChangeKeys::MAIL_COUNT, 4);
    vcd().Detect_Value_String(ValueChangeKeys::MAIL_COUNT, "x");
    vcd().Detect_Value_Int(ValueChangeKeys::SHOP_SPEED_UP, 9); // another key
    EXPECT_EQ(order, (std::vector<std::string>{"last", "first"}));
    EXPECT_EQ(first.ints, std::vector<int>{4});
    EXPECT_EQ(first.texts, std::vector<std::string>{"x"});
    for (RecordingReciever* r : {&hiddenObject, &disabled, &hiddenParent})
        EXPECT_TRUE(r->ints.empty() && r->texts.empty()) << r->path();

    hiddenObject.game_object().set_active(true);
    EXPECT_TRUE(hiddenObject.ints.empty()) << "no catch-up when shown again";
    // The registration outlived the hiding, so the next broadcast arrives with no new Regist. Only
    // the 5 is recorded; the 4 sent while hidden is lost.
    vcd().Detect_Value_Int(ValueChangeKeys::MAIL_COUNT, 5);
    EXPECT_EQ(hiddenObject.ints, std::vector<int>{5});
}

TEST_F(ValueBroadcastTest, RegistrationsCountAndListsStay)
{
    RecordingReciever& r = Make("R");
    EXPECT_FALSE(vcd().IsRegist(ValueChangeKeys::DAILY_QUEST));
    vcd().Regist(ValueChangeKeys::DAILY_QUEST, &r);
    vcd().Regist(ValueChangeKeys::DAILY_QUEST, &r);
    vcd().Detect_Value_Int(ValueChangeKeys::DAILY_QUEST, 1);
    EXPECT_EQ(r.ints, (std::vector<int>{1, 1})) << "registered twice, told twice";
    // Takes away one of the two entries, so the next value arrives once.
    vcd().UnRegist(ValueChangeKeys::DAILY_QUEST, &r);
    vcd().Detect_Value_Int(ValueChangeKeys::DAILY_QUEST, 2);
    EXPECT_EQ(r.ints, (std::vector<int>{1, 1, 2}));
    vcd().UnRegist(ValueChangeKeys::DAILY_QUEST, &r);
    vcd().UnRegist(ValueChangeKeys::DAILY_QUEST, &r); // not there: nothing
    vcd().Detect_Value_Int(ValueChangeKeys::DAILY_QUEST, 3);
    // Still the three values from before: 1 twice, then 2.
    EXPECT_EQ(r.ints.size(), 3u);
    EXPECT_TRUE(vcd().IsRegist(ValueChangeKeys::DAILY_QUEST)) << "the emptied list stays";
}

TEST_F(ValueBroadcastTest, DestroyedReceiversAreSkippedAndChangesDuringABroadcastAreSafe)
{
    RecordingReciever& gone = Make("Gone");
    RecordingReciever& adder = Make("Adder");
    RecordingReciever& added = Make("Added");
    vcd().Regist(ValueChangeKeys::PVP_RATING, &gone);
    vcd().Regist(ValueChangeKeys::PVP_RATING, &adder);
    // Changes the list being walked, adds a list under another key and removes the receiver that
    // is being told, all from inside the broadcast.
    adder.onNotify = [&] {
        vcd().Regist(ValueChangeKeys::PVP_RATING, &added);
        vcd().Regist(ValueChangeKeys::PVP_TICKETS, &added); // a new key while walking
        vcd().UnRegist(ValueChangeKeys::PVP_RATING, &adder);
        adder.onNotify = nullptr;
    };
    // Destroyed without unregistering. Its entry stands ahead of the adder's, so the broadcast has
    // to pass over it to get any further.
    engine::destroy(&gone.game_object());
    vcd().Detect_Value_Int(ValueChangeKeys::PVP_RATING, 1500);
    EXPECT_EQ(adder.ints, std::vector<int>{1500});
    vcd().Detect_Value_Int(ValueChangeKeys::PVP_RATING, 1600);
    EXPECT_EQ(adder.ints, std::vector<int>{1500}) << "unregistered itself";
    // Checks only the latest value: whether a receiver added during a broadcast also hears that
    // same broadcast is left open here.
    EXPECT_EQ(added.ints.back(), 1600);
    h->step();
}

TEST_F(ValueBroadcastTest, TheBaseReceiverLogsWhatItCannotTake)
{
    auto& plain = engine::create_object("Plain").add_component<ZUValueReciever>();
    // TOKEN is category 1, so with sub key 6 GetKey gives 1006, the key used in the broadcasts and
    // expected in the log.
    plain._category = VALUE_CHANGE_CATEGORY::TOKEN;
    plain._subKey = 6;
    vcd().Regist(plain.GetKey(), &plain);
    vcd().Detect_Value_Int(1006, 42);
    vcd().Detect_Value_String(1006, "1.5a");
    EXPECT_TRUE(h->log_contains("Notify key:1006 value: 42"));
    EXPECT_TRUE(h->log_contains("Notify key:1006 value: 1.5a"));
}

TEST_F(ValueBroadcastTest, RefreshRequestsReachLiveOwnersOnly)
{
    int asked = 0;
    vcd().RequestRefresh(VALUE_CHANGE_CATEGORY::MAIL); // no owner yet: nothing
    auto& owner = engine::create_object("MailController");
    vcd().RegistRefresher(VALUE_CHANGE_CATEGORY::MAIL, [&] { ++asked; }, engine::Ref<engine::Object>(&owner));
    vcd().RequestRefresh(VALUE_CHANGE_CATEGORY::MAIL);
    // Nobody owns SHOP, so this does nothing and the count stays at 1.
    vcd().RequestRefresh(VALUE_CHANGE_CATEGORY::SHOP);
    EXPECT_EQ(asked, 1);
    // The refresher is never removed by hand; the reference to its owner is what silences it.
    engine::destroy(&owner);
    vcd().RequestRefresh(VALUE_CHANGE_CATEGORY::MAIL);
    EXPECT_EQ(asked, 1);
}

TEST_F(ValueBroadcastTest, ANewSceneStartsWithAnEmptyRegistry)
{
    RecordingReciever* r = &Make("R");
    vcd().Regist(ValueChangeKeys::MAIL_COUNT, r);
    // A reference that can tell whether its object still lives, taken now because Instance()
    // returns the new scene's hub after the load.
    const engine::Ref<ZUValueChangeDetector> before(&vcd());
    ASSERT_TRUE(h->load_scene("UI10"));
    EXPECT_FALSE(before.alive());
    ASSERT_NE(ZUValueChangeDetector::Instance(), nullptr);
    EXPECT_FALSE(vcd().IsRegist(ValueChangeKeys::MAIL_COUNT));
}

TEST_F(ValueBroadcastTest, MaintenanceStopsTheGameDisablesSavingAndCoversTheScreen)
{
    ZULocalUser& user = ZULocalUser::Instance();
    // Opens a popup first, so the notice has something it must cover.
    pm().Show(POPUP::OPTION, 0, 0);
    vcd().HandleServerRepair();
    h->step();
    EXPECT_EQ(engine::delta_time(), 0.0f);
    EXPECT_TRUE(user.IsDisableSaveData());
    engine::GameObject* notice = h->find("IdleGameUI/ServerRepair");
    ASSERT_NE(notice, nullptr) << h->dump_tree();
    EXPECT_TRUE(notice->active_in_hierarchy());
    EXPECT_EQ(notice->rect().anchor_max, (engine::Vec2{1.0f, 1.0f}));
    EXPECT_EQ(notice->local_scale().x, 1.0f);
    // Later siblings are drawn on top, so being the last child puts the notice over the open popup
    // too.
    EXPECT_EQ(notice->parent()->child(notice->parent()->child_count() - 1), notice) << "over every screen";
    h->advance(5.0);
    EXPECT_TRUE(notice->active_in_hierarchy()) << "nothing lifts it";
    EXPECT_EQ(engine::delta_time(), 0.0f);
}

} // namespace
} // namespace shell_test
