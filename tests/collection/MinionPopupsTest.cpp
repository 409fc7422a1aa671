// The minion detail popup in both modes, the statistics popup, the
// revolution panel and popups, and the minion book, with the real roster.
#include "MinionTabFixture.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "collection/screens/FrameMinion.h"
#include "collection/screens/PopupBookMinions.h"
#include "collection/screens/PopupMinionDetail.h"
#include "data/Defs.h"
#include "data/Formula.h"
#include "engine/ui/RectLayout.h"
#include "shell/screens/PopupCommon.h"
#include "shell/PanelParam.h"

namespace minion_tab_test {
namespace {

// Drives the minion popups as a player would, with the real roster behind them, and checks texts,
// colours, visible parts and which buttons can be pressed. A test owns its minions, calls Start,
// sets the balances, opens a popup and clicks by paths below the popup's root. The detail popup
// has two modes: an id shows an owned minion with its buttons, while id 0 with an index shows a
// kind. Requests are read from the transport, where several tests also check that nothing was sent
// too early.
class MinionPopups : public MinionTabFixture {
protected:
    // The colour expected on a material count or a price that is not covered.
    static constexpr engine::Color RED{1.0f, 0.2f, 0.2f, 1.0f};
    static constexpr const char* STATS = "Panel/Detail";
    static constexpr const char* BTNS = "Panel/Detail/Buttons";
    static constexpr const char* REV = "Panel/Rev";

    // Null when the popup is not shown, which tests use to check that it closed.
    engine::GameObject* Detail() { return ShownPopup(POPUP::MINION_DETAIL); }
    // An index of -1 goes with a real id and selects the owned mode. The step lets the popup draw
    // before it is read.
    engine::GameObject* OpenOwned(uint32_t id)
    {
        Deck().ShowDetailItem(id, -1);
        H().step();
        return Detail();
    }
    // Id 0 means no owned minion, so the index alone selects the kind.
    engine::GameObject* OpenKind(int32_t index)
    {
        Deck().ShowDetailItem(0, index);
        H().step();
        return Detail();
    }
    // A minion that can evolve, whose recipe names at least two materials
    // of other kinds.
    int32_t EvolvingKind(std::vector<int32_t>& materials)
    {
        for (int32_t i = 0; i < Data().GetTotalMinionCount(); ++i) {
            const ZU_DB::RevParam* row = Data().GetRevolutionMinionInfo(i);
            if (!row)
                continue;
            // Cleared for each recipe, so the caller gets only the materials of the kind returned.
            materials.clear();
            for (int32_t m : {row->Material0(), row->Material1(), row->Material2(), row->Material3(), row->Material4()})
                if (m != -1 && m != i)
                    materials.push_back(m);
            // Sorting puts equal kinds side by side for adjacent_find. A recipe that names a kind
            // twice is passed over, so each material stands for one slot. Slots holding -1 or the
            // kind itself are left out of the list but do not rule the recipe out.
            std::sort(materials.begin(), materials.end());
            if (materials.size() >= 2 && std::adjacent_find(materials.begin(), materials.end()) == materials.end())
                return i;
        }
        return -1;
    }
    // Gives a null value when nothing was sent, so a search in its text fails with a readable
    // message instead of reading an empty list.
    nlohmann::json LastRequest()
    {
        const auto& sent = transport->Requests();
        return sent.empty() ? nlohmann::json() : nlohmann::json::parse(sent.back().json);
    }
};

TEST_F(MinionPopups, OwnedModeShowsTheMinionItsStatisticsAndItsButtons)
{
    // A kind with an attack of its own and not a monster.
    const int32_t kind = FindMinion([](const auto& r) { return r.IsMonster() == 0 && r.HasAtk() != 0; });
    const uint32_t id = Own(kind, true, 7, 12);
    Start();
    engine::GameObject* popup = OpenOwned(id);
    ASSERT_NE(popup, nullptr);
    const auto& param = Data().GetMinionInfo(kind);
    EXPECT_EQ(TextIn(popup, "Panel/Basic/Name"),
              Name(kind) + " (" + Text(param.Species() == 0 ? "human" : param.Species() == 1 ? "elf"
                                                               : param.Species() == 2 ? "orc"
                                                                                      : "undead") +
                  ") <color=#E2C39CFF>Lv.12</color> ");
    // Only the text after the first ". " is compared with the description; what stands before it
    // is not checked.
    EXPECT_EQ(TextIn(popup, "Panel/Basic/Desc").substr(TextIn(popup, "Panel/Basic/Desc").find(". ") + 2),
              Text("minion_desc" + std::to_string(kind)));
    // Computed for +7 and level 12 with no relics, which is why the bonus beside the hit points
    // must read 0%.
    const SpecMinion spec = Formula::GetSpecRelicEffected(kind, 7, 12, {});
    EXPECT_EQ(TextIn(popup, std::string(STATS) + "/Hp"),
              Text("hp") + ": <color=#ffffffff>" + spec.hpNum.GetStringNum() + "</color> <color=#4DE424FF>(0%)</color>");
    EXPECT_EQ(TextIn(popup, std::string(STATS) + "/RecallTime"),
              Text("recall time") + ": <color=#ffffffff>18" + Text("sec") + "</color>");
    EXPECT_TRUE(ActiveIn(popup, BTNS));
    EXPECT_FALSE(ActiveIn(popup, "Panel/Detail/RevList"));
    EXPECT_FALSE(ActiveIn(popup, "Panel/BtnHowToGet"));
    EXPECT_EQ(TextIn(popup, std::string(BTNS) + "/BtnMove/Text"), Text("uiMoveBarrack"));
    EXPECT_FALSE(ActiveIn(popup, std::string(BTNS) + "/Reinforce")) << "the reinforce panel opens closed";
    ASSERT_TRUE(Click(popup, std::string(BTNS) + "/BtnShowInforce"));
    EXPECT_TRUE(ActiveIn(popup, std::string(BTNS) + "/Reinforce"));

    // Moving closes the popup; the minion went to the inventory.
    ASSERT_TRUE(Click(popup, std::string(BTNS) + "/BtnMove"));
    EXPECT_FALSE(Deck().GetData(id)->_isOnDeck);
    EXPECT_EQ(Detail(), nullptr);
    // Opened again for the same id: the move button now offers the way back to the deck.
    popup = OpenOwned(id);
    EXPECT_EQ(TextIn(popup, std::string(BTNS) + "/BtnMove/Text"), Text("uiMoveDeckMinion"));
    EXPECT_FALSE(ActiveIn(popup, std::string(BTNS) + "/Reinforce")) << "closed again at every opening";
}

TEST_F(MinionPopups, ReinforceButtonsFollowTheCapAndTheMedals)
{
    const int32_t kind = FindMinion([](const auto& r) { return r.IsMonster() == 0 && r.Rank() == 0; });
    const int32_t cap = Defs::GetMaxReinforceRank(0);
    // The expected state of the three step buttons; max10 and max100 tell whether the price gives
    // way to the "max level" text.
    struct Case {
        int32_t reinforce;
        int medals; // -1: plenty
        bool x1, x10, x100;
        bool max10, max100;
    };
    // A step is offered only if it fits whole below the cap. At cap - 10 ten steps end exactly on
    // the cap and are allowed; at cap - 9 only nine are left, so the button for ten shows the
    // maximum. Without medals every button is grey but still shows its price, because the cap is
    // not the reason.
    const Case cases[] = {
        {cap - 5, -1, true, false, false, true, true},
        {cap - 50, -1, true, true, false, false, true},
        {cap - 10, -1, true, true, false, false, true},
        {cap - 9, -1, true, false, false, true, true},
        {cap, -1, false, false, false, true, true},
        {10, 0, false, false, false, false, false},
        {10, -1, true, true, true, false, false},
    };
    // One minion for each case, in the same order, so the index of a case also finds its id.
    std::vector<uint32_t> ids;
    for (const Case& c : cases)
        ids.push_back(Own(kind, false, c.reinforce));
    Start();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // Set before the popup opens, so its first drawing already uses this balance.
        SetToken(TOKEN::MEDAL, c.medals < 0 ? ZUDouble("1,000,000,000,000,000") : ZUDouble(c.medals));
        engine::GameObject* popup = OpenOwned(ids[i]);
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(Click(popup, std::string(BTNS) + "/BtnShowInforce"));
        const std::string r = std::string(BTNS) + "/Reinforce/";
        EXPECT_EQ(PressableIn(popup, r + "BtnInforce1"), c.x1) << c.reinforce;
        EXPECT_EQ(PressableIn(popup, r + "BtnInforce10"), c.x10) << c.reinforce;
        EXPECT_EQ(PressableIn(popup, r + "BtnInforce100"), c.x100) << c.reinforce;
        EXPECT_EQ(TextIn(popup, r + "BtnInforce10/Cost/Num") == Text("uiMaxLevel"), c.max10) << c.reinforce;
        EXPECT_EQ(TextIn(popup, r + "BtnInforce100/Cost/Num") == Text("uiMaxLevel"), c.max100) << c.reinforce;
        // At the cap there is no next step, and so no price to compare.
        if (c.reinforce < cap) {
            EXPECT_EQ(TextIn(popup, r + "BtnInforce1/Cost/Num"), std::to_string(Data().GetCostReinforceMinion(c.reinforce)));
        }
        // Closed so that the next case is drawn from scratch.
        Popups().CloseLastPopup();
    }

    // A press reinforces, redraws, and a short balance greys the step at once.
    SetToken(TOKEN::MEDAL, ZUDouble(Data().GetCostReinforceMinion(10)));
    engine::GameObject* popup = OpenOwned(ids.back());
    const std::string r = std::string(BTNS) + "/Reinforce/";
    ASSERT_TRUE(Click(popup, std::string(BTNS) + "/BtnShowInforce"));
    ASSERT_TRUE(Click(popup, r + "BtnInforce1"));
    EXPECT_EQ(Deck().GetData(ids.back())->_reinforce, 11);
    EXPECT_EQ(TextIn(popup, r + "BtnInforce1/Cost/Num"), std::to_string(Data().GetCostReinforceMinion(11)));
    EXPECT_FALSE(PressableIn(popup, r + "BtnInforce1"));
    // Only the balance changes here. The button can recover only if the open popup follows the
    // medals.
    SetToken(TOKEN::MEDAL, ZUDouble("1,000,000,000,000,000"));
    H().step();
    EXPECT_TRUE(PressableIn(popup, r + "BtnInforce1")) << "the medal display redraws the costs";
}

TEST_F(MinionPopups, TheFirstReinforceShowsItsTutorialAndHidesThePointer)
{
    const int32_t kind = FindMinion([](const auto& r) { return r.IsMonster() == 0; });
    const uint32_t id = Own(kind, true, 1);
    // Marked as not yet done before the popup opens, so the pointer and the tutorial are both due.
    User().SetTutorialDone(TUTORIAL_INDEX::FIRST_PRESS_MINION_REINFORCE, false);
    Start();
    SetToken(TOKEN::MEDAL, ZUDouble("1,000,000,000"));
    engine::GameObject* popup = OpenOwned(id);
    EXPECT_TRUE(ActiveIn(popup, std::string(BTNS) + "/FxArrowReinforce"));
    ASSERT_TRUE(Click(popup, std::string(BTNS) + "/BtnShowInforce"));
    // Opening the reinforce panel is enough to hide the pointer.
    EXPECT_FALSE(ActiveIn(popup, std::string(BTNS) + "/FxArrowReinforce"));
    ASSERT_TRUE(Click(popup, std::string(BTNS) + "/Reinforce/BtnInforce1"));
    EXPECT_EQ(Tutorial().log.Count("ShowTutorial 18"), 1u);
    // The press redraws the popup, and the pointer must not come back with it.
    EXPECT_FALSE(ActiveIn(popup, std::string(BTNS) + "/FxArrowReinforce"));
}

TEST_F(MinionPopups, WithdrawalNeedsReinforcementAndDiamondsBeforeAnythingIsSent)
{
    const int32_t kind = FindMinion([](const auto& r) { return r.IsMonster() == 0; });
    const uint32_t plain = Own(kind, true, 0);
    const uint32_t strong = Own(kind, true, 30);
    Start();
    // Enough diamonds for one withdrawal, so the first refusal can only come from the missing
    // reinforcement.
    SetToken(TOKEN::DIAMOND, ZUDouble(100));
    engine::GameObject* popup = OpenOwned(plain);
    ASSERT_TRUE(Click(popup, std::string(BTNS) + "/BtnWithdraw"));
    EXPECT_EQ(ShownPopup(POPUP::COMMON)->get<PanelParam>()->GetParamIndex(),
              static_cast<int>(PopupCommon::DESC::REINFORCE_ZERO));
    // Two popups are open, the message above the detail, so two are closed.
    Popups().CloseLastPopup();
    Popups().CloseLastPopup();
    popup = OpenOwned(strong);
    ASSERT_TRUE(Click(popup, std::string(BTNS) + "/BtnWithdraw"));
    engine::GameObject* confirm = ShownPopup(POPUP::WITHDRAW_MINION);
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->get<PanelParam>()->GetParam(), strong);
    // The detail button only opens the confirmation; the request waits for the second press.
    EXPECT_TRUE(transport->Requests().empty());
    ASSERT_TRUE(Click(confirm, "Panel/BtnWithdraw"));
    H().step();
    const nlohmann::json sent = LastRequest();
    // The name and the id are looked for in the whole text, so the test does not depend on where
    // the request carries them.
    EXPECT_NE(sent.dump().find("withdraw_medal"), std::string::npos) << sent.dump();
    EXPECT_NE(sent.dump().find(std::to_string(strong)), std::string::npos) << sent.dump();

    Popups().CloseLastPopup();
    Popups().CloseLastPopup();
    // One diamond short: the button is grey from the start, and the confirmation cannot be
    // reached.
    SetToken(TOKEN::DIAMOND, ZUDouble(99));
    popup = OpenOwned(strong);
    EXPECT_FALSE(PressableIn(popup, std::string(BTNS) + "/BtnWithdraw"));
}

TEST_F(MinionPopups, KindModeShowsBaseStatisticsAndWhatTheKindIsAMaterialOf)
{
    int32_t material = -1;
    const std::vector<int32_t>* targets = nullptr;
    for (int32_t i = 0; i < Data().GetTotalMinionCount(); ++i)
        if (const auto* t = Data().GetListRevMinionIndex_ForMaterial(i); t && !t->empty()) {
            material = i;
            targets = t;
            break;
        }
    ASSERT_GE(material, 0);
    // Only the first target is owned, which gives the list a coloured frame to tell from the grey
    // ones.
    Own(targets->front(), false);
    Start();
    engine::GameObject* popup = OpenKind(material);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(ActiveIn(popup, BTNS));
    // A kind is not an owned minion that could evolve, so its evolution tab is hidden.
    EXPECT_FALSE(ActiveIn(popup, "Panel/Tabs/ToggleRev"));
    // A kind is shown at +0 and level 0, hence "Lv.0" in the name.
    const SpecMinion spec = Formula::GetSpecOrigin(material, 0, 0);
    EXPECT_NE(TextIn(popup, std::string(STATS) + "/Hp").find(spec.hpNum.GetStringNum()), std::string::npos);
    EXPECT_NE(TextIn(popup, "Panel/Basic/Name").find("Lv.0"), std::string::npos);
    ASSERT_TRUE(ActiveIn(popup, "Panel/Detail/RevList"));
    // The popup has seven frames. A longer list is cut to the first seven, and a shorter one
    // leaves the rest hidden.
    const size_t listed = std::min<size_t>(targets->size(), 7);
    for (size_t i = 0; i < 7; ++i) {
        engine::GameObject* frame = In(popup, "Panel/Detail/RevList/Rev" + std::to_string(i) + "/FrameMinion");
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->active_in_hierarchy(), i < listed) << i;
    }
    // The owned target in colour, the others grey.
    const FrameMinion* first = In(popup, "Panel/Detail/RevList/Rev0/FrameMinion")->get<FrameMinion>();
    EXPECT_TRUE(first->IsOn());
    if (listed > 1) {
        // Asked of the roster instead of being taken as grey, so the check holds whatever is
        // owned.
        EXPECT_EQ(In(popup, "Panel/Detail/RevList/Rev1/FrameMinion")->get<FrameMinion>()->IsOn(),
                  Deck().HasMinionIndex((*targets)[1]));
    }
    // A press opens the recipe of what the target evolves into, or its statistics.
    ASSERT_TRUE(Click(popup, "Panel/Detail/RevList/Rev0/FrameMinion"));
    const ZU_DB::RevParam* row = Data().GetRevolutionMinionInfo(targets->front());
    engine::GameObject* next = ShownPopup(row ? POPUP::MINION_REV_MATERIAL : POPUP::MINION_SPEC);
    ASSERT_NE(next, nullptr);
    // If the target can itself evolve, the recipe popup is opened for its result; otherwise the
    // statistics popup is opened for the target.
    EXPECT_EQ(next->get<PanelParam>()->GetParamIndex(), row ? row->RevIndex() : targets->front());
}

TEST_F(MinionPopups, HowToGetAppearsForAKindSomethingEvolvesInto)
{
    int32_t result = -1;
    // A value other than -1 names the kind that evolves into this one. The loop stops at the first
    // such kind.
    for (int32_t i = 0; i < Data().GetTotalMinionCount() && result < 0; ++i)
        if (Data().GetRevMinionBeforeIndex(i) != -1)
            result = i;
    const int32_t plain = FindMinion([&](const auto& r) {
        return Data().GetRevMinionBeforeIndex(r.Index()) == -1 && r.IsMonster() == 0;
    });
    ASSERT_GE(result, 0);
    ASSERT_GE(plain, 0);
    Start();
    engine::GameObject* popup = OpenKind(plain);
    EXPECT_FALSE(ActiveIn(popup, "Panel/BtnHowToGet"));
    Popups().CloseLastPopup();
    popup = OpenKind(result);
    ASSERT_TRUE(ActiveIn(popup, "Panel/BtnHowToGet"));
    ASSERT_TRUE(Click(popup, "Panel/BtnHowToGet"));
    engine::GameObject* recipe = ShownPopup(POPUP::MINION_REV_MATERIAL);
    ASSERT_NE(recipe, nullptr);
    // The recipe shown is that of the earlier kind, whose row lists the materials needed to reach
    // the result.
    const int32_t before = Data().GetRevMinionBeforeIndex(result);
    EXPECT_EQ(In(recipe, "Panel/FrameRev/FrameMinion")->get<FrameMinion>()->IsShown(), true);
    const ZU_DB::RevParam* row = Data().GetRevolutionMinionInfo(before);
    ASSERT_NE(row, nullptr);
    const int32_t firstMaterial = row->Material0();
    // A slot of the recipe may be empty, and then there is no frame to check.
    if (firstMaterial != -1) {
        EXPECT_FALSE(In(recipe, "Panel/Material0/FrameMinion")->get<FrameMinion>()->IsOn()) << "always grey";
    }
    // The statistics popup of the evolving kind.
    ASSERT_TRUE(Click(recipe, "Panel/FrameRev/FrameMinion"));
    engine::GameObject* spec = ShownPopup(POPUP::MINION_SPEC);
    ASSERT_NE(spec, nullptr);
    // The frame stands for the kind that evolves, so its name is expected here and not that of the
    // result.
    EXPECT_EQ(TextIn(spec, "Panel/Name"), Name(before));
    EXPECT_EQ(TextIn(spec, "Panel/Atk"), Formula::GetSpecOrigin(before, 0, 0).atkNum.GetStringNum());
}

TEST_F(MinionPopups, TheClosingSavesAndReloadsTheLists)
{
    const int32_t kind = FindMinion([](const auto& r) { return r.IsMonster() == 0; });
    const uint32_t id = Own(kind, true);
    Start();
    OpenMinionTab();
    engine::GameObject* popup = OpenOwned(id);
    Deck().AddNewItem(kind); // not on the list until a reload
    // The new copy is in the roster, but the table still has its old single row. The second row
    // after the closing therefore shows that the lists were reloaded.
    ASSERT_EQ(H().get<engine::TableView>(DECK_TABLE)->row_count(), 1);
    ASSERT_TRUE(Click(popup, "Panel/BtnClose"));
    EXPECT_EQ(Detail(), nullptr);
    EXPECT_EQ(H().get<engine::TableView>(DECK_TABLE)->row_count(), 2);
}

// Adds no members; it gives the evolution tests a suite of their own with the same helpers.
class MinionRevolution : public MinionPopups {};

TEST_F(MinionRevolution, ThePanelCountsMaterialsAndColoursThePrice)
{
    std::vector<int32_t> materials;
    const int32_t kind = EvolvingKind(materials);
    ASSERT_GE(kind, 0);
    const uint32_t id = Own(kind, true);
    // Three copies in mixed order, +9, +2 and +5, so that picking the least reinforced differs
    // from picking the first or the last.
    Own(materials[0], false, 9);
    Own(materials[0], false, 2);
    Own(materials[0], false, 5);
    Start();
    const int32_t price = Deck().GetRevolutionPrice(id);
    const ZU_DB::RevParam* row = Data().GetRevolutionMinionInfo(kind);
    const std::array<int32_t, 5> slots = {row->Material0(), row->Material1(), row->Material2(), row->Material3(),
                                          row->Material4()};
    // Exactly the price, so the cost is white and only the missing materials hold the button back.
    SetToken(TOKEN::DIAMOND, ZUDouble(price));
    engine::GameObject* popup = OpenOwned(id);
    ASSERT_TRUE(H().set_toggle(popup->path() + "/Panel/Tabs/ToggleRev", true)) << H().last_error();
    H().step();
    ASSERT_TRUE(ActiveIn(popup, REV));
    EXPECT_FALSE(ActiveIn(popup, "Panel/Basic"));
    for (size_t i = 0; i < slots.size(); ++i) {
        const std::string slot = std::string(REV) + "/Material" + std::to_string(i);
        // An empty slot shows neither a count nor a portrait.
        if (slots[i] == -1) {
            EXPECT_FALSE(ActiveIn(popup, slot + "/Num")) << i;
            EXPECT_FALSE(ActiveIn(popup, slot + "/FrameMinion")) << i;
            continue;
        }
        // Just the first material is owned, three times, hence "3 / 1" in white. A slot that asks
        // for the evolving kind itself reads "0 / 1", because the minion being evolved does not
        // count as its own material.
        const bool owned = slots[i] == materials[0];
        EXPECT_EQ(TextIn(popup, slot + "/Num"), owned ? "3 / 1" : "0 / 1") << i;
        EXPECT_EQ(In(popup, slot + "/Num")->get<engine::Text>()->color(),
                  owned ? engine::Color::white() : RED);
        const FrameMinion* frame = In(popup, slot + "/FrameMinion")->get<FrameMinion>();
        EXPECT_EQ(frame->IsOn(), owned) << i;
        if (owned) {
            EXPECT_EQ(frame->_tReinforce->text(), "+2") << "the least reinforced is chosen";
        }
    }
    EXPECT_EQ(TextIn(popup, std::string(REV) + "/Cost/Num"), std::to_string(price));
    EXPECT_EQ(In(popup, std::string(REV) + "/Cost/Num")->get<engine::Text>()->color(), engine::Color::white());
    EXPECT_FALSE(PressableIn(popup, std::string(REV) + "/BtnRev")) << "a material is missing";

    // Every material owned: pressable exactly while the diamonds cover the price.
    for (size_t m = 1; m < materials.size(); ++m)
        Deck().AddMinion_Forcely(materials[m]);
    // The exact price is enough, and one diamond less is not.
    for (const auto& [dia, pressable] : {std::pair{price, true}, std::pair{price - 1, false}}) {
        SetToken(TOKEN::DIAMOND, ZUDouble(dia));
        // Closed and opened again so the panel is drawn from the new balance. The evolution tab
        // has to be chosen anew after each opening.
        Popups().CloseLastPopup();
        popup = OpenOwned(id);
        ASSERT_TRUE(H().set_toggle(popup->path() + "/Panel/Tabs/ToggleRev", true));
        H().step();
        EXPECT_EQ(PressableIn(popup, std::string(REV) + "/BtnRev"), pressable) << dia;
        EXPECT_EQ(In(popup, std::string(REV) + "/Cost/Num")->get<engine::Text>()->color(),
                  pressable ? engine::Color::white() : RED);
    }

    // The button opens the confirmation, which sends the price and the kind.
    SetToken(TOKEN::DIAMOND, ZUDouble(price));
    Popups().CloseLastPopup();
    popup = OpenOwned(id);
    ASSERT_TRUE(H().set_toggle(popup->path() + "/Panel/Tabs/ToggleRev", true));
    H().step();
    ASSERT_TRUE(Click(popup, std::string(REV) + "/BtnRev"));
    engine::GameObject* confirm = ShownPopup(POPUP::MINION_REVOLUTION);
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(TextIn(confirm, "Panel/NameFrom"), Name(kind));
    EXPECT_EQ(TextIn(confirm, "Panel/NameTo"), Name(row->RevIndex()));
    EXPECT_EQ(TextIn(confirm, "Panel/Cost/Num"), std::to_string(price));
    ASSERT_TRUE(Click(confirm, "Panel/BtnRevolution"));
    H().step();
    // This is the request sent by the confirmation's button.
    const std::string sent = LastRequest().dump();
    EXPECT_NE(sent.find("rev_minion"), std::string::npos) << sent;
    EXPECT_NE(sent.find(std::to_string(price)), std::string::npos) << sent;
}

TEST_F(MinionRevolution, TheChangePopupOffersTheOwnedMaterialsAndKeepsTheChosenId)
{
    std::vector<int32_t> materials;
    const int32_t kind = EvolvingKind(materials);
    ASSERT_GE(kind, 0);
    const uint32_t id = Own(kind, true);
    std::vector<uint32_t> candidates;
    // Owned in the order +4, +1, +8, which is not the order of the popup, so candidates[2] is the
    // +8 copy.
    for (int32_t r : {4, 1, 8})
        candidates.push_back(Own(materials[0], false, r));
    Start();
    engine::GameObject* popup = OpenOwned(id);
    ASSERT_TRUE(H().set_toggle(popup->path() + "/Panel/Tabs/ToggleRev", true));
    H().step();
    const ZU_DB::RevParam* row = Data().GetRevolutionMinionInfo(kind);
    const std::array<int32_t, 5> slots = {row->Material0(), row->Material1(), row->Material2(), row->Material3(),
                                          row->Material4()};
    // The slot that asks for this material. The search always finds it, as materials was built
    // from the same row.
    const size_t slot = static_cast<size_t>(std::find(slots.begin(), slots.end(), materials[0]) - slots.begin());
    const std::string frame = std::string(REV) + "/Material" + std::to_string(slot) + "/FrameMinion";
    ASSERT_TRUE(Click(popup, frame));
    engine::GameObject* change = ShownPopup(POPUP::MINION_REV_CHANGE);
    ASSERT_NE(change, nullptr);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(ActiveIn(change, "Panel/Slot" + std::to_string(i) + "/FrameMinion"), i < 3) << i;
    // Lowest reinforcement first: +1, +4, +8.
    EXPECT_EQ(TextIn(change, "Panel/Slot2/FrameMinion/Reinforce"), "+8");
    // A roster change after the drawing does not move the press to another minion.
    Deck().RemoveItem(candidates[0]);
    ASSERT_TRUE(Click(change, "Panel/Slot2/FrameMinion"));
    EXPECT_EQ(ShownPopup(POPUP::MINION_REV_CHANGE), nullptr);
    EXPECT_EQ(Deck().GetRevMaterialIdFromIndex(materials[0]), candidates[2]);
    EXPECT_EQ(TextIn(popup, frame + "/Reinforce"), "+8") << "the panel redraws with the choice";
    // Three copies less the removed one; choosing a material does not use it up.
    EXPECT_EQ(TextIn(popup, std::string(REV) + "/Material" + std::to_string(slot) + "/Num"), "2 / 1");
}

TEST_F(MinionRevolution, TheEvolvingMinionIsNeverOfferedAsItsOwnMaterial)
{
    const int32_t kind = FindMinion([](const auto& r) { return r.IsMonster() == 0; });
    // At +0 it would come first in the list if it were not left out, so a mistake would show in
    // the first place.
    const uint32_t target = Own(kind, true, 0);
    const uint32_t other = Own(kind, false, 6);
    Start();
    // Names the evolving minion directly, without the detail popup. The change popup reads it from
    // the controller, so this must come before it is shown.
    Deck().ClearMaterial();
    Deck().ResetRevolution(target);
    int redrawn = 0;
    // The last argument is the caller's action; here it only counts how often it runs.
    Popups().Show(POPUP::MINION_REV_CHANGE, 0, engine::Value(kind), [&redrawn] { ++redrawn; });
    H().step();
    engine::GameObject* change = ShownPopup(POPUP::MINION_REV_CHANGE);
    ASSERT_NE(change, nullptr);
    EXPECT_TRUE(ActiveIn(change, "Panel/Slot0/FrameMinion"));
    EXPECT_EQ(TextIn(change, "Panel/Slot0/FrameMinion/Reinforce"), "+6");
    EXPECT_FALSE(ActiveIn(change, "Panel/Slot1/FrameMinion")) << "the target is left out";
    ASSERT_TRUE(Click(change, "Panel/Slot0/FrameMinion"));
    EXPECT_EQ(Deck().GetRevMaterialIdFromIndex(kind), other);
    EXPECT_EQ(redrawn, 1) << "the caller's action runs after the choice";
}

TEST_F(MinionRevolution, TheConfirmationRefusesWhenDeckAndInventoryAreFull)
{
    std::vector<int32_t> materials;
    const int32_t kind = EvolvingKind(materials);
    ASSERT_GE(kind, 0);
    // Five copies in the deck and ten in the inventory fill both, so there is no free slot for the
    // result.
    for (int i = 0; i < 5; ++i)
        Own(kind, true);
    for (int i = 0; i < 10; ++i)
        Own(kind, false);
    Start();
    Popups().Show(POPUP::MINION_REVOLUTION, 0, engine::Value(kind));
    H().step();
    engine::GameObject* confirm = ShownPopup(POPUP::MINION_REVOLUTION);
    ASSERT_NE(confirm, nullptr);
    ASSERT_TRUE(Click(confirm, "Panel/BtnRevolution"));
    EXPECT_EQ(ShownPopup(POPUP::COMMON)->get<PanelParam>()->GetParamIndex(),
              static_cast<int>(PopupCommon::DESC::NO_EMPTY_MINION_SLOT));
    // The refusal happens on the client, before any request.
    EXPECT_TRUE(transport->Requests().empty());
}

TEST_F(MinionPopups, TheBookListsEveryNonMonsterByRankWithOwnedKindsInColour)
{
    // Built in index order from the data, while the book orders by rank. The contents are
    // therefore compared as a permutation and the order is checked on its own.
    std::vector<int32_t> expected;
    for (int32_t i = 0; i < Data().GetTotalMinionCount(); ++i)
        if (Data().GetMinionInfo(i).IsMonster() == 0)
            expected.push_back(i);
    const int32_t owned = expected.back();
    Own(owned, false);
    Start();
    OpenMinionTab();
    ASSERT_TRUE(H().click(std::string(MAIN_BAR) + "/BtnBook")) << H().last_error();
    H().step();
    engine::GameObject* book = ShownPopup(POPUP::BOOK_MINIONS);
    ASSERT_NE(book, nullptr);
    const PopupBookMinions* screen = book->get<PopupBookMinions>();
    const std::vector<int32_t>& list = screen->GetMinionIndexList();
    // Must hold before the permutation check, which walks expected for as many elements as the
    // list has.
    ASSERT_EQ(list.size(), expected.size());
    EXPECT_TRUE(std::is_permutation(list.begin(), list.end(), expected.begin()));
    for (size_t i = 1; i < list.size(); ++i)
        EXPECT_GE(Data().GetMinionInfo(list[i - 1]).Rank(), Data().GetMinionInfo(list[i]).Rank()) << i;
    const std::string table = book->path() + "/Panel/TableView";
    const int rows = H().get<engine::TableView>(table)->row_count();
    // Six portraits to a row, rounded up: 13 kinds give (13 + 5) / 6 = 3 rows.
    EXPECT_EQ(rows, static_cast<int>((list.size() + 5) / 6));
    EXPECT_FLOAT_EQ(H().get<engine::TableView>(table)->row_height(0), engine::RectLayout::screen_size().x / 7.1f);

    // The last row: the rest of the list, then empty places.
    H().scroll_table(table, H().get<engine::TableView>(table)->row_top(rows - 1));
    H().step();
    engine::GameObject* last = H().cell(table, rows - 1);
    // What the full rows before it leave over: with 13 kinds and 3 rows, 13 - 12 = 1.
    const size_t inLast = list.size() - static_cast<size_t>(rows - 1) * 6;
    for (size_t p = 0; p < 6; ++p)
        EXPECT_EQ(ActiveIn(last, "Part" + std::to_string(p) + "/FrameMinion"), p < inLast) << p;

    // Colour follows ownership; any portrait opens the kind's detail.
    const auto at = static_cast<size_t>(std::find(list.begin(), list.end(), owned) - list.begin());
    // Whole division gives the row and the remainder the place: position 13 is row 2, place 1.
    const int row = static_cast<int>(at / 6);
    H().scroll_table(table, H().get<engine::TableView>(table)->row_top(row));
    H().step();
    engine::GameObject* cell = H().cell(table, row);
    // The second condition stops at the end of the list when the row is the last and not full.
    for (size_t p = 0; p < 6 && row * 6 + p < list.size(); ++p) {
        const FrameMinion* f = In(cell, "Part" + std::to_string(p) + "/FrameMinion")->get<FrameMinion>();
        EXPECT_EQ(f->IsOn(), list[row * 6 + p] == owned) << p;
        EXPECT_EQ(f->_imgMinion->color(), f->IsOn() ? engine::Color::white() : FrameMinion::GREY);
    }
    // Picks a portrait in the same row other than the owned one: the second if the owned kind
    // stands first, otherwise the first.
    const size_t grey = at % 6 == 0 ? 1 : 0;
    ASSERT_TRUE(Click(cell, "Part" + std::to_string(grey) + "/FrameMinion"));
    engine::GameObject* detail = Detail();
    ASSERT_NE(detail, nullptr);
    // Id 0 with an index is the kind mode, so the book opens the kind and not an owned minion.
    EXPECT_EQ(detail->get<PanelParam>()->GetParam(), 0u);
    EXPECT_EQ(detail->get<PanelParam>()->GetParamIndex(), list[row * 6 + grey]);
}

} // namespace
} // namespace minion_tab_test
