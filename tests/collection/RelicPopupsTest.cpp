// The relic detail popup in its four openings, the statistics popup, the
// revolution page and popups, and the relic book, with the real relic
// collection.
#include "RelicTabFixture.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "collection/screens/FrameRelic.h"
#include "collection/screens/PopupBookRelics.h"
#include "collection/screens/PopupRelicStats.h"
#include "collection/screens/RelicTexts.h"
#include "data/Defs.h"
#include "engine/Text.h"
#include "engine/ui/RectLayout.h"
#include "shell/PanelParam.h"
#include "shell/screens/PopupCommon.h"

namespace relic_tab_test {
namespace {

using G = Defs::GEAR_INDEX;

class RelicPopups : public RelicTabFixture {
protected:
    // Compared for exact equality with the colour of the count and cost texts, so it must hold the
    // same four components the screens draw with.
    static constexpr engine::Color RED{1.0f, 0.2f, 0.2f, 1.0f};
    // These path prefixes end in a slash so that a child's name can be appended directly. Being
    // plain character pointers, they are wrapped in std::string before being joined with a
    // literal.
    static constexpr const char* BTNS = "Panel/Detail/Buttons/";
    static constexpr const char* CURRENT = "Panel/Detail/Current/";
    static constexpr const char* REV = "Panel/Rev/";

    void SetUp() override
    {
        RelicTabFixture::SetUp();
        // Every slot starts open and empty, so a slot that is worn or locked in a test is one the
        // test itself set. This follows the base SetUp, which has to prepare the user first.
        for (int g = 0; g < ZULocalUser::NUM_GEAR_SLOTS; ++g)
            User().AssignGearRelic(g, STATUS_GEAR::OPEN, 0);
    }

    engine::GameObject* Detail() { return ShownPopup(POPUP::RELIC_DETAIL); }
    // Returns null when the detail did not open, which is why tests assert on the result before
    // reading from it. The step lets the popup be drawn before its texts are read.
    engine::GameObject* OpenFromInven(uint32_t id)
    {
        Relics().ShowDetailFromInven(id);
        H().step();
        return Detail();
    }
    // Presses the icon on the slot itself, so the relic tab must already be open and the slot must
    // wear a relic. A failed press is recorded with EXPECT because ASSERT cannot be used in a
    // function that returns a value.
    engine::GameObject* OpenFromSlot(G gear)
    {
        EXPECT_TRUE(Click(Gear(gear), "Frame/FrameRelic/Icon"));
        H().step();
        return Detail();
    }
    // Shop mode is the opening with id 0: only the relic's row index is passed, so the popup has
    // no owned relic to act on.
    engine::GameObject* OpenShop(int32_t index)
    {
        Popups().Show(POPUP::RELIC_DETAIL, 0, engine::Value(index));
        H().step();
        return Detail();
    }
    // Switches an open detail to its revolution page through the tab toggle. The popup must not be
    // null, since its path is read straight away; the same object is returned so that calls can be
    // nested.
    engine::GameObject* RevPage(engine::GameObject* popup)
    {
        EXPECT_TRUE(H().set_toggle(popup->path() + "/Panel/Tabs/ToggleRev", true)) << H().last_error();
        H().step();
        return popup;
    }
    // Builds the expected line from the kind's text key and the displayed value. The value goes
    // through GetDisplayEffectValue because decrease kinds show the real reduction: a value of 10
    // for kind 2 reads 9.1, not 10.
    std::string Effect(int32_t index, int32_t value)
    {
        return engine::text::format(RelicTexts::INVEN_EFFECT, Text("re" + std::to_string(Param(index).Effect())),
                                    ZURelicController::GetDisplayEffectValue(Param(index).Effect(), value));
    }
    // The effect grows linearly with the reinforce: a base of 10 with 3 per step is worth 10 + 3 *
    // 5 = 25 at +5. At reinforce 0 it is the base value that shop mode shows.
    int32_t ValueAt(int32_t index, int32_t reinforce) { return Param(index).EffectV() + Param(index).EffectUp() * reinforce; }
    // Keeps the row's five places in order, with -1 for a place that takes no material, so an
    // index in this array is also the number of the Material object on the page.
    static std::array<int32_t, 5> Materials(const ZU_DB::RevParam& row)
    {
        return {row.Material0(), row.Material1(), row.Material2(), row.Material3(), row.Material4()};
    }
    // A relic that evolves with at least two materials, all of other
    // indices and different from each other; its materials in `materials`.
    int32_t EvolvingRelic(std::vector<int32_t>& materials, int32_t rank = -1)
    {
        for (int32_t i = 0; i < Data().GetRelicNum(); ++i) {
            const ZU_DB::RevParam* row = Data().GetRevolutionRelicInfo(i);
            // A relic without a revolution row cannot evolve. A negative rank, the default,
            // accepts every rank.
            if (!row || (rank >= 0 && Param(i).Rank() != rank))
                continue;
            // Emptied for each candidate, or the materials of a rejected relic would be mixed into
            // the next one. After a result of -1 the vector may still hold the last candidate's
            // materials and means nothing.
            materials.clear();
            for (int32_t m : Materials(*row))
                if (m != -1)
                    materials.push_back(m);
            // Duplicates are searched in a sorted copy because adjacent_find only sees neighbours:
            // 7, 3, 7 becomes 3, 7, 7 and is rejected. The original keeps the row's order, so
            // materials[0] is the first place in use.
            std::vector<int32_t> sorted = materials;
            std::sort(sorted.begin(), sorted.end());
            // Distinct materials let a test give one of them and know that exactly one place
            // changes. A relic that is its own material is refused because the target is left out
            // of the counts, which would shift the expected numbers.
            if (materials.size() >= 2 && std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end() &&
                std::find(sorted.begin(), sorted.end(), i) == sorted.end())
                return i;
        }
        return -1;
    }
    // The position in the filtered materials list is not the place on the page once the row has
    // gaps. With places 4, -1, 9 the material 9 is second in the list but sits at place 2. A
    // material that is not in the row gives 5.
    size_t Place(const ZU_DB::RevParam& row, int32_t material)
    {
        const auto all = Materials(row);
        return static_cast<size_t>(std::find(all.begin(), all.end(), material) - all.begin());
    }
    // Gives a null JSON value when nothing has been sent, so that back() is not called on an empty
    // list.
    nlohmann::json LastRequest()
    {
        const auto& sent = transport->Requests();
        return sent.empty() ? nlohmann::json() : nlohmann::json::parse(sent.back().json);
    }
    // The index tells which message the common popup shows. Without such a popup the result is -1,
    // so a comparison with an expected message fails instead of reading through a null pointer.
    int CommonMessage()
    {
        engine::GameObject* common = ShownPopup(POPUP::COMMON);
        return common ? common->get<PanelParam>()->GetParamIndex() : -1;
    }
    // The holder is the parent of the FrameRelic object, not the frame itself. Null means that the
    // path does not exist; a frame that exists but is empty is still returned and answers false to
    // IsShown.
    const FrameRelic* FrameAt(engine::GameObject* popup, const std::string& holder)
    {
        engine::GameObject* obj = In(popup, holder + "/FrameRelic");
        return obj ? obj->get<FrameRelic>() : nullptr;
    }
};

TEST_F(RelicPopups, AnInventoryRelicShowsEquipSellUpgradeAndWhatItsSlotWears)
{
    const int32_t sword = OfGear(G::SWORD);
    // The search goes on after the first sword, which gives a second row of the same gear kind.
    // The two relics therefore compete for one slot.
    const int32_t other = OfGear(G::SWORD, sword);
    ASSERT_GE(other, 0);
    // The reinforces differ, 3 for the opened relic and 5 for the worn one, so the two blocks of
    // the popup cannot pass with each other's numbers.
    const uint32_t id = Own(sword, 3);
    const uint32_t worn = Wear(other, 5);
    Start();
    SetToken(TOKEN::DIAMOND, ZUDouble(0));
    engine::GameObject* popup = OpenFromInven(id);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TextIn(popup, "Panel/Base/Name"), Name(sword));
    EXPECT_EQ(TextIn(popup, "Panel/Base/GearType"), Text("uiGearType") + " : " + Text("uiGear_0"));
    EXPECT_EQ(TextIn(popup, "Panel/Base/MaxLevel"), Text("uiMaxRelicLevel"));
    EXPECT_EQ(TextIn(popup, "Panel/Base/Frame/FrameRelic/Reinforce"), "+3");
    EXPECT_EQ(TextIn(popup, "Panel/Detail/SkillDesc"), Effect(sword, ValueAt(sword, 3))) << "the current value";
    EXPECT_TRUE(ActiveIn(popup, std::string(BTNS) + "BtnEquip"));
    EXPECT_FALSE(ActiveIn(popup, std::string(BTNS) + "BtnChange"));
    EXPECT_FALSE(ActiveIn(popup, std::string(BTNS) + "BtnMoveToInven"));
    EXPECT_TRUE(ActiveIn(popup, std::string(BTNS) + "BtnSell"));
    EXPECT_TRUE(ActiveIn(popup, std::string(BTNS) + "BtnUpgrade"));
    // The list of revolutions this relic is a material of belongs to shop mode, as does the button
    // that tells how to get it.
    EXPECT_FALSE(ActiveIn(popup, "Panel/Detail/RevList"));
    EXPECT_FALSE(ActiveIn(popup, "Panel/BtnHowToGet"));
    EXPECT_TRUE(ActiveIn(popup, "Panel/Detail"));
    EXPECT_FALSE(ActiveIn(popup, "Panel/Rev"));
    // The sword slot's relic, in the owned layout.
    EXPECT_TRUE(ActiveIn(popup, std::string(CURRENT) + "CurrentPanel"));
    // In the owned layout the coloured mark follows the name. Shop mode puts the mark first with a
    // colon, so the two layouts need separate expected texts.
    EXPECT_EQ(TextIn(popup, std::string(CURRENT) + "Name"), Name(other) + " <color=#5FF34BFF>" + Text("uiEquiping") + "</color>");
    EXPECT_EQ(TextIn(popup, std::string(CURRENT) + "Desc"), Effect(other, ValueAt(other, 5)));
    EXPECT_EQ(TextIn(popup, std::string(CURRENT) + "CurrentPanel/Frame/FrameRelic/Reinforce"), "+5");

    // Sale asks with the relic's id.
    ASSERT_TRUE(Click(popup, std::string(BTNS) + "BtnSell"));
    engine::GameObject* sale = ShownPopup(POPUP::SELL_RELIC);
    ASSERT_NE(sale, nullptr);
    // The sale is tied to one owned relic by its id. A row index would not be enough, because
    // several copies with different reinforces can be owned.
    EXPECT_EQ(sale->get<PanelParam>()->GetParam(), id);
    Popups().CloseLastPopup();

    // Equip swaps the relics and closes the popup.
    ASSERT_TRUE(Click(popup, std::string(BTNS) + "BtnEquip"));
    EXPECT_EQ(Detail(), nullptr);
    EXPECT_TRUE(Relics().IsOnDeck(id));
    EXPECT_FALSE(Relics().IsOnDeck(worn));
}

TEST_F(RelicPopups, AnEmptyOrLockedSlotIsNamedAndALockedOneRefusesTheEquip)
{
    const int32_t ring = OfGear(G::RING);
    const uint32_t id = Own(ring);
    User().AssignGearRelic(Defs::Index(G::RING), STATUS_GEAR::LOCKED, 0);
    // A slot that names a relic no longer owned counts as open.
    User().AssignGearRelic(Defs::Index(G::SWORD), STATUS_GEAR::EQUIPED, 999999);
    const uint32_t sword = Own(OfGear(G::SWORD));
    Start();
    engine::GameObject* popup = OpenFromInven(id);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(ActiveIn(popup, std::string(CURRENT) + "CurrentPanel"));
    EXPECT_EQ(TextIn(popup, std::string(CURRENT) + "Name"), Text("uiLockedRelicSlot"));
    EXPECT_EQ(TextIn(popup, std::string(CURRENT) + "Desc"), "");
    // The press itself succeeds: the button stays usable for a locked slot, and the refusal comes
    // as a message on top of the detail.
    ASSERT_TRUE(Click(popup, std::string(BTNS) + "BtnEquip"));
    EXPECT_EQ(CommonMessage(), static_cast<int>(PopupCommon::DESC::LOCK_RELIC_SLOT));
    Popups().CloseLastPopup();
    EXPECT_NE(Detail(), nullptr) << "the detail stays";
    EXPECT_FALSE(Relics().IsOnDeck(id));
    // The first detail is closed before the next relic is opened, so the texts read below belong
    // to the sword's popup.
    Popups().CloseLastPopup();

    popup = OpenFromInven(sword);
    EXPECT_EQ(TextIn(popup, std::string(CURRENT) + "Name"), Text("uiNoneCurrentRelic"));
    EXPECT_FALSE(ActiveIn(popup, std::string(CURRENT) + "CurrentPanel"));
}

TEST_F(RelicPopups, AWornRelicShowsChangeMoveSellUpgradeAndNoSlotBlock)
{
    const int32_t helm = OfGear(G::HELMET);
    const uint32_t id = Wear(helm, 2);
    // Room for exactly the relics already in the inventory: full.
    const int32_t capacity = Relics().GetInvenCapacity();
    // The worn helmet takes no inventory place, so as many gems as the capacity fill it exactly.
    // Taking the helmet off would need one place more.
    for (int32_t i = 0; i < capacity; ++i)
        Own(OfGear(G::GEM));
    Start();
    OpenRelicTab();
    engine::GameObject* popup = OpenFromSlot(G::HELMET);
    ASSERT_NE(popup, nullptr);
    // An opening from a slot carries both the id of the worn relic and its row index, unlike shop
    // mode, where the id is 0.
    EXPECT_EQ(popup->get<PanelParam>()->GetParam(), id);
    EXPECT_EQ(popup->get<PanelParam>()->GetParamIndex(), helm);
    for (const char* shown : {"BtnChange", "BtnMoveToInven", "BtnSell", "BtnUpgrade"})
        EXPECT_TRUE(ActiveIn(popup, std::string(BTNS) + shown)) << shown;
    EXPECT_FALSE(ActiveIn(popup, std::string(BTNS) + "BtnEquip"));
    EXPECT_FALSE(ActiveIn(popup, std::string(CURRENT) + "CurrentPanel"));
    EXPECT_FALSE(ActiveIn(popup, std::string(CURRENT) + "Name"));
    EXPECT_EQ(TextIn(popup, "Panel/Detail/SkillDesc"), Effect(helm, ValueAt(helm, 2)));

    ASSERT_TRUE(Click(popup, std::string(BTNS) + "BtnChange"));
    engine::GameObject* change = ShownPopup(POPUP::RELIC_SLOT_CHANGE);
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->get<PanelParam>()->GetParam(), id);
    // The second parameter here is the gear slot, not the relic's row index that the detail popup
    // carries in the same field.
    EXPECT_EQ(change->get<PanelParam>()->GetParamIndex(), Defs::Index(G::HELMET));
    Popups().CloseLastPopup();

    // A full inventory keeps the relic worn and the detail open beneath the message.
    ASSERT_TRUE(Click(popup, std::string(BTNS) + "BtnMoveToInven"));
    EXPECT_EQ(CommonMessage(), static_cast<int>(PopupCommon::DESC::FULL_INVEN_RELIC));
    Popups().CloseLastPopup();
    EXPECT_NE(Detail(), nullptr);
    EXPECT_TRUE(Relics().IsOnDeck(id));

    // One extra inventory place is enough for the same press to succeed, which shows that the lack
    // of room was the only thing holding the relic back.
    User().AssignSubToken(SUB_TOKEN::INVEN_RELIC, 1);
    ASSERT_TRUE(Click(popup, std::string(BTNS) + "BtnMoveToInven"));
    EXPECT_EQ(Detail(), nullptr);
    EXPECT_FALSE(Relics().IsOnDeck(id));
    EXPECT_FALSE(ActiveIn(Gear(G::HELMET), "Frame/FrameRelic")) << "the slot is drawn open";
}

TEST_F(RelicPopups, UpgradeReinforcesByOneRedrawsAndReadsMaxAtTwenty)
{
    // Needs a relic whose upgrade costs something and raises its effect. With a free upgrade the
    // balance would not run out, and with a flat effect the redrawn text would look the same as
    // before.
    const int32_t a = FindRelic([](const auto& r) { return r.CostupF() > 0 && r.EffectUp() > 0; });
    ASSERT_GE(a, 0);
    const uint32_t id = Own(a, 4);
    const uint32_t capped = Own(a, Defs::MAX_REINFORCE_RELIC);
    Start();
    const TOKEN token = static_cast<TOKEN>(Param(a).Token());
    const ZUDouble price = Relics().GetData(id)->GetUpgradeCost();
    // The balance equals the price exactly, so the button must accept an equal amount, and the one
    // upgrade leaves nothing for the next.
    SetToken(token, price);
    engine::GameObject* popup = OpenFromInven(id);
    const std::string upgrade = std::string(BTNS) + "BtnUpgrade";
    EXPECT_EQ(TextIn(popup, upgrade + "/Cost"), price.GetStringNum());
    EXPECT_TRUE(PressableIn(popup, upgrade));
    EXPECT_FALSE(ActiveIn(popup, upgrade + "/FxUpgrade"));
    ASSERT_TRUE(Click(popup, upgrade));
    EXPECT_EQ(Relics().GetData(id)->_reinforce, 5);
    EXPECT_EQ(TextIn(popup, "Panel/Base/Frame/FrameRelic/Reinforce"), "+5");
    EXPECT_EQ(TextIn(popup, "Panel/Detail/SkillDesc"), Effect(a, ValueAt(a, 5)));
    EXPECT_EQ(TextIn(popup, upgrade + "/Cost"), Relics().GetData(id)->GetUpgradeCost().GetStringNum());
    EXPECT_FALSE(PressableIn(popup, upgrade)) << "the balance is spent";
    EXPECT_TRUE(ActiveIn(popup, upgrade + "/FxUpgrade"));
    // A press it cannot pay changes nothing.
    ASSERT_FALSE(Click(popup, upgrade));
    EXPECT_EQ(Relics().GetData(id)->_reinforce, 5);
    Popups().CloseLastPopup();

    // A large balance leaves the reinforce limit as the only reason for the button to be disabled.
    SetToken(token, ZUDouble("1,000,000,000,000"));
    popup = OpenFromInven(capped);
    EXPECT_EQ(TextIn(popup, upgrade + "/Cost"), Text("uiMaxLevel"));
    EXPECT_FALSE(PressableIn(popup, upgrade));
    EXPECT_FALSE(ActiveIn(popup, upgrade + "/FxUpgrade")) << "hidden again at every drawing";
}

TEST_F(RelicPopups, ShopModeShowsTheBaseValueNoActionsAndWhatTheRelicIsAMaterialOf)
{
    // The relic that is the material of the most revolutions.
    int32_t material = -1;
    size_t most = 0;
    // A relic that is no material at all has no list, hence the null test. The strict comparison
    // keeps the first relic among those with equally many uses.
    for (int32_t i = 0; i < Data().GetRelicNum(); ++i)
        if (const auto* uses = Data().GetListRevRelicIndex_ForMaterial(i); uses && uses->size() > most) {
            material = i;
            most = uses->size();
        }
    ASSERT_GE(material, 0);
    const std::vector<int32_t> uses = *Data().GetListRevRelicIndex_ForMaterial(material);
    const int32_t gear = Param(material).GearIndex();
    // Same gear kind but another row, so the block about the worn relic must show a name different
    // from the opened one's.
    const int32_t worn = FindRelic([&](const auto& r) { return r.GearIndex() == gear && r.Index() != material; });
    ASSERT_GE(worn, 0);
    Wear(worn, 1);
    // Owns one relic from the list so that its frame can be in colour while the others are grey.
    // If the list is longer than the seven frames, this one is not drawn, and the check against
    // HasRelicIndex still holds.
    Own(uses.back());
    Start();
    engine::GameObject* popup = OpenShop(material);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TextIn(popup, "Panel/Base/Name"), Name(material));
    EXPECT_EQ(TextIn(popup, "Panel/Detail/SkillDesc"), Effect(material, Param(material).EffectV()));
    for (const char* button : {"BtnEquip", "BtnChange", "BtnMoveToInven", "BtnSell", "BtnUpgrade"})
        EXPECT_FALSE(ActiveIn(popup, std::string(BTNS) + button)) << button;
    EXPECT_EQ(TextIn(popup, std::string(CURRENT) + "Name"), "<color=#5FF34BFF>" + Text("uiEquiping") + ":</color> " + Name(worn));
    EXPECT_EQ(TextIn(popup, std::string(CURRENT) + "Desc"), Effect(worn, ValueAt(worn, 1)));

    ASSERT_TRUE(ActiveIn(popup, "Panel/Detail/RevList"));
    // The popup has seven frames. With 3 uses, Rev3 to Rev6 stay empty; with 9 uses only the first
    // seven are drawn.
    const size_t listed = std::min<size_t>(uses.size(), 7);
    for (size_t i = 0; i < 7; ++i) {
        const FrameRelic* frame = FrameAt(popup, "Panel/Detail/RevList/Rev" + std::to_string(i));
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->IsShown(), i < listed) << i;
        if (i < listed) {
            EXPECT_EQ(frame->IsOn(), Relics().HasRelicIndex(uses[i])) << i;
        }
    }
    // An entry opens how its revolution's result is obtained.
    ASSERT_TRUE(Click(popup, "Panel/Detail/RevList/Rev0/FrameRelic/Icon"));
    engine::GameObject* recipe = ShownPopup(POPUP::RELIC_REV_MATERIAL);
    ASSERT_NE(recipe, nullptr);
    // The list holds the relics that evolve, while the recipe popup is opened for what they evolve
    // into, so the expected index is read from the RevIndex of the first entry's row.
    EXPECT_EQ(recipe->get<PanelParam>()->GetParamIndex(), Data().GetRevolutionRelicInfo(uses[0])->RevIndex());
}

TEST_F(RelicPopups, AnIdThatIsNotOwnedIsShownByItsIndexWithoutActions)
{
    const int32_t a = OfGear(G::NECK);
    Start();
    // A nonzero id that nobody owns differs from shop mode's 0: the popup has to look for the
    // relic, fail to find it, and fall back on the index in the value.
    Popups().Show(POPUP::RELIC_DETAIL, 424242, engine::Value(a));
    H().step();
    engine::GameObject* popup = Detail();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TextIn(popup, "Panel/Base/Name"), Name(a));
    EXPECT_EQ(TextIn(popup, "Panel/Detail/SkillDesc"), Effect(a, Param(a).EffectV()));
    for (const char* button : {"BtnEquip", "BtnChange", "BtnMoveToInven", "BtnSell", "BtnUpgrade"})
        EXPECT_FALSE(ActiveIn(popup, std::string(BTNS) + button)) << button;
    EXPECT_EQ(Relics().GetRevolutionTargetId(), 0u) << "no selection for a relic that is not owned";
}

TEST_F(RelicPopups, HowToGetAppearsOnlyInShopModeForARelicSomethingEvolvesInto)
{
    int32_t result = -1;
    // Takes the first relic that is the result of some revolution. GetRevBeforeIndex gives the
    // relic that evolves into it, or -1 when there is none, and the loop ends as soon as a result
    // is found.
    for (int32_t i = 0; i < Data().GetRelicNum() && result < 0; ++i)
        if (Data().GetRevBeforeIndex(i) != -1)
            result = i;
    const int32_t plain = FindRelic([&](const auto& r) { return Data().GetRevBeforeIndex(r.Index()) == -1; });
    ASSERT_GE(result, 0);
    ASSERT_GE(plain, 0);
    const uint32_t owned = Own(result);
    Start();
    engine::GameObject* popup = OpenShop(plain);
    EXPECT_FALSE(ActiveIn(popup, "Panel/BtnHowToGet"));
    Popups().CloseLastPopup();
    popup = OpenFromInven(owned);
    EXPECT_FALSE(ActiveIn(popup, "Panel/BtnHowToGet")) << "owned mode offers no source";
    Popups().CloseLastPopup();
    popup = OpenShop(result);
    ASSERT_TRUE(ActiveIn(popup, "Panel/BtnHowToGet"));
    ASSERT_TRUE(Click(popup, "Panel/BtnHowToGet"));
    engine::GameObject* recipe = ShownPopup(POPUP::RELIC_REV_MATERIAL);
    ASSERT_NE(recipe, nullptr);
    // The recipe is stored under the relic that evolves, not under its result, so the source has
    // to be looked up before the row with the materials can be read.
    const int32_t before = Data().GetRevBeforeIndex(result);
    const ZU_DB::RevParam* row = Data().GetRevolutionRelicInfo(before);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(FrameAt(recipe, "Panel/FrameRevTarget")->IsOn());
    const auto materials = Materials(*row);
    for (size_t k = 0; k < materials.size(); ++k) {
        const FrameRelic* frame = FrameAt(recipe, "Panel/Material" + std::to_string(k));
        EXPECT_EQ(frame->IsShown(), materials[k] != -1) << k;
        if (materials[k] != -1) {
            EXPECT_FALSE(frame->IsOn()) << "always grey";
        }
    }
    // The source relic's statistics: name and base effect.
    ASSERT_TRUE(Click(recipe, "Panel/FrameRev/FrameRelic/Icon"));
    engine::GameObject* spec = ShownPopup(POPUP::RELIC_SPEC);
    ASSERT_NE(spec, nullptr);
    EXPECT_EQ(TextIn(spec, "Panel/Name"), Name(before));
    EXPECT_EQ(TextIn(spec, "Panel/Desc"),
              engine::text::format(PopupRelicSpec::EFFECT_FORMAT, Text("re" + std::to_string(Param(before).Effect())),
                                   ZURelicController::GetDisplayEffectValue(Param(before).Effect(), Param(before).EffectV())));
}

TEST_F(RelicPopups, ClosingRedrawsTheSlotsAndTheInventoryEvenWhenNothingChanged)
{
    const int32_t a = OfGear(G::BOOTS);
    const uint32_t id = Own(a);
    Start();
    OpenRelicTab();
    ASSERT_TRUE(Click(H().find(MAIN_BAR), "BtnInven"));
    H().step();
    // Each way out, after changes made behind the screens' back.
    for (const char* close : {"Panel/BtnClose", ""}) {
        engine::GameObject* popup = OpenFromInven(id);
        ASSERT_NE(popup, nullptr);
        const size_t listed = Relics().GetInvenList().size();
        Relics().AddNewItem(a);
        // Takes the opposite of what is drawn now. The gem slot starts open, so the first round
        // locks it and the second opens it again, and each round has a change that only a redraw
        // can show.
        const bool lock = !In(Gear(G::GEM), "Lock")->active_self();
        User().AssignGearRelic(Defs::Index(G::GEM), lock ? STATUS_GEAR::LOCKED : STATUS_GEAR::OPEN, 0);
        // The new relic is owned but the list has not been rebuilt yet. This makes sure that the
        // extra entry found after the press comes from closing the popup.
        ASSERT_EQ(Relics().GetInvenList().size(), listed);
        ASSERT_TRUE(Click(popup, close)) << close;
        EXPECT_EQ(Detail(), nullptr) << close;
        EXPECT_EQ(Relics().GetInvenList().size(), listed + 1) << close;
        // The slots sit in the main view, hidden behind the inventory.
        EXPECT_EQ(In(Gear(G::GEM), "Lock")->active_self(), lock) << close;
    }
}

// Uses the same helpers and start state; the separate name groups the tests of the revolution
// page, its material choice and its confirmation.
class RelicRevScreens : public RelicPopups {};

TEST_F(RelicRevScreens, ThePageCountsMaterialsWithoutTheTargetAndEnablesByDiamonds)
{
    std::vector<int32_t> materials;
    const int32_t target = EvolvingRelic(materials);
    ASSERT_GE(target, 0);
    const uint32_t id = Own(target);
    // Three of the first material, one worn; the least reinforced is chosen.
    Own(materials[0], 9);
    Own(materials[0], 2);
    User().AssignGearRelic(Param(materials[0]).GearIndex(), STATUS_GEAR::EQUIPED, Own(materials[0], 5));
    Start();
    // The price depends on the rank of the relic that evolves, with the rank clamped to the
    // table's indices 0 to 7.
    const int32_t price = Defs::COST_REVOLUTION_RELIC[static_cast<size_t>(std::clamp(Param(target).Rank(), 0, 7))];
    const ZU_DB::RevParam* row = Data().GetRevolutionRelicInfo(target);
    const auto places = Materials(*row);
    // The diamonds already cover the price, so the disabled button below can only be due to the
    // missing materials.
    SetToken(TOKEN::DIAMOND, ZUDouble(price));
    engine::GameObject* popup = RevPage(OpenFromInven(id));
    ASSERT_TRUE(ActiveIn(popup, "Panel/Rev"));
    EXPECT_FALSE(ActiveIn(popup, "Panel/Detail"));
    EXPECT_TRUE(ActiveIn(popup, "Panel/Base")) << "the header stays";
    EXPECT_EQ(FrameAt(popup, "Panel/Rev/FrameRev")->IsShown(), true);
    for (size_t k = 0; k < places.size(); ++k) {
        const std::string place = std::string(REV) + "Material" + std::to_string(k);
        if (places[k] == -1) {
            EXPECT_FALSE(ActiveIn(popup, place + "/Num")) << k;
            EXPECT_FALSE(ActiveIn(popup, place + "/FrameRelic")) << k;
            continue;
        }
        // Only the first material was given, and EvolvingRelic guarantees that the materials are
        // distinct, so exactly one place can match.
        const bool owned = places[k] == materials[0];
        // The left number is what is owned and the right one what is needed. The worn copy counts
        // too: +9, +2 and the worn +5 make 3.
        EXPECT_EQ(TextIn(popup, place + "/Num"), owned ? "3 / 1" : "0 / 1") << k;
        EXPECT_EQ(In(popup, place + "/Num")->get<engine::Text>()->color(), owned ? engine::Color::white() : RED) << k;
        EXPECT_EQ(FrameAt(popup, place)->IsOn(), owned) << k;
        if (owned) {
            EXPECT_EQ(TextIn(popup, place + "/FrameRelic/Reinforce"), "+2");
        }
    }
    EXPECT_EQ(TextIn(popup, std::string(REV) + "BtnRev/Cost"), std::to_string(price));
    EXPECT_FALSE(PressableIn(popup, std::string(REV) + "BtnRev")) << "a material is missing";

    // A missing material's frame opens its statistics.
    const size_t missing = Place(*row, materials[1]);
    ASSERT_TRUE(Click(popup, std::string(REV) + "Material" + std::to_string(missing) + "/FrameRelic/Icon"));
    ASSERT_NE(ShownPopup(POPUP::RELIC_SPEC), nullptr);
    EXPECT_EQ(ShownPopup(POPUP::RELIC_SPEC)->get<PanelParam>()->GetParamIndex(), materials[1]);
    Popups().CloseLastPopup();

    // Every material owned: pressable exactly while the diamonds cover the price.
    for (size_t m = 1; m < materials.size(); ++m)
        Relics().AddNewItem(materials[m]);
    // The page is opened anew for each balance so that it is drawn with the new amount. The pair
    // with the full price comes last on purpose, since the press after the loop needs the button
    // enabled.
    for (const auto& [dia, pressable] : {std::pair{price - 1, false}, std::pair{price, true}}) {
        SetToken(TOKEN::DIAMOND, ZUDouble(dia));
        Popups().CloseLastPopup();
        popup = RevPage(OpenFromInven(id));
        EXPECT_EQ(PressableIn(popup, std::string(REV) + "BtnRev"), pressable) << dia;
        EXPECT_EQ(In(popup, std::string(REV) + "BtnRev/Cost")->get<engine::Text>()->color() == RED, !pressable) << dia;
    }

    // The button opens the confirmation, which sends the price and the index.
    ASSERT_TRUE(Click(popup, std::string(REV) + "BtnRev"));
    engine::GameObject* confirm = ShownPopup(POPUP::RELIC_REVOLUTION);
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->get<PanelParam>()->GetParamIndex(), target);
    EXPECT_EQ(TextIn(confirm, "Panel/NameFrom"), Name(target));
    EXPECT_EQ(TextIn(confirm, "Panel/NameTo"), Name(row->RevIndex()));
    EXPECT_EQ(TextIn(confirm, "Panel/Cost/Num"), std::to_string(price));
    ASSERT_TRUE(Click(confirm, "Panel/BtnRevolution"));
    H().step();
    const nlohmann::json sent = LastRequest();
    EXPECT_EQ(sent["method"], "rev_relic") << sent.dump();
    // The request names the relic that evolves, not the one it becomes.
    EXPECT_EQ(sent["rev_index"], target);
    EXPECT_EQ(sent["use_dia"], price);
}

TEST_F(RelicRevScreens, ARankThreeRelicCostsFiveHundred)
{
    std::vector<int32_t> materials;
    const int32_t target = EvolvingRelic(materials, 3);
    // Whether such a relic exists depends on the built data, so its absence skips the test instead
    // of failing it.
    if (target < 0)
        GTEST_SKIP() << "no rank 3 relic evolves";
    const uint32_t id = Own(target);
    for (int32_t m : materials)
        Own(m);
    Start();
    // One diamond below the price and the price itself mark the exact border. All the materials
    // are owned, so nothing else can disable the button.
    for (const auto& [dia, pressable] : {std::pair{499, false}, std::pair{500, true}}) {
        SetToken(TOKEN::DIAMOND, ZUDouble(dia));
        engine::GameObject* popup = RevPage(OpenFromInven(id));
        EXPECT_EQ(TextIn(popup, std::string(REV) + "BtnRev/Cost"), "500");
        EXPECT_EQ(PressableIn(popup, std::string(REV) + "BtnRev"), pressable) << dia;
        Popups().CloseLastPopup();
    }
}

TEST_F(RelicRevScreens, TheChoiceOffersTwelveAndKeepsTheIdItWasDrawnWith)
{
    std::vector<int32_t> materials;
    const int32_t target = EvolvingRelic(materials);
    ASSERT_GE(target, 0);
    const uint32_t id = Own(target);
    std::vector<uint32_t> candidates;
    // Candidate r gets reinforce 13 - r, so the relics are owned from the strongest to the
    // weakest. The popup must sort by reinforce to offer them the other way round, and the relic
    // at +n is candidates[13 - n].
    for (int32_t r = 0; r < 14; ++r)
        candidates.push_back(Own(materials[0], 13 - r));
    Start();
    engine::GameObject* popup = RevPage(OpenFromInven(id));
    const ZU_DB::RevParam* row = Data().GetRevolutionRelicInfo(target);
    const std::string place = std::string(REV) + "Material" + std::to_string(Place(*row, materials[0]));
    EXPECT_EQ(TextIn(popup, place + "/Num"), "14 / 1");
    EXPECT_EQ(TextIn(popup, place + "/FrameRelic/Reinforce"), "") << "the least reinforced, +0";
    ASSERT_TRUE(Click(popup, place + "/FrameRelic/Icon"));
    engine::GameObject* change = ShownPopup(POPUP::RELIC_REV_CHANGE);
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->get<PanelParam>()->GetParamIndex(), materials[0]);
    // Of the 14 copies, +0 to +11 fill the twelve slots, while +12 and +13 are not offered. A
    // reinforce of 0 is drawn as an empty text, hence the special case for the first slot.
    for (int i = 0; i < 12; ++i) {
        EXPECT_TRUE(ActiveIn(change, "Panel/Slot" + std::to_string(i) + "/FrameRelic")) << i;
        EXPECT_EQ(TextIn(change, "Panel/Slot" + std::to_string(i) + "/FrameRelic/Reinforce"),
                  i == 0 ? "" : "+" + std::to_string(i))
            << i;
    }
    // A collection change after the drawing does not move the press to another relic.
    Relics().RemoveItem(candidates[13]);
    ASSERT_TRUE(Click(change, "Panel/Slot7/FrameRelic/Icon"));
    EXPECT_EQ(ShownPopup(POPUP::RELIC_REV_CHANGE), nullptr);
    EXPECT_EQ(Relics().GetRevMaterialIdFromIndex(materials[0]), candidates[13 - 7]);
    EXPECT_EQ(TextIn(popup, place + "/FrameRelic/Reinforce"), "+7") << "the page redraws with the choice";
    EXPECT_EQ(TextIn(popup, place + "/Num"), "13 / 1");
    EXPECT_TRUE(ActiveIn(popup, "Panel/Rev")) << "still on the revolution page";
}

TEST_F(RelicRevScreens, TheTargetIsNeverOfferedAsItsOwnMaterial)
{
    const int32_t a = OfGear(G::CAPE);
    // The target has the lower reinforce, so it would take the first slot if it were offered.
    // Finding +6 there shows that it was left out.
    const uint32_t target = Own(a, 0);
    const uint32_t other = Own(a, 6);
    Start();
    Relics().ClearMaterial();
    // The selection is made by hand because the choice popup is opened directly here, without the
    // detail popup. The old choices are cleared before the target is set.
    Relics().ResetRevolution(target);
    int redrawn = 0;
    Popups().Show(POPUP::RELIC_REV_CHANGE, 0, engine::Value(a), [&redrawn] { ++redrawn; });
    H().step();
    engine::GameObject* change = ShownPopup(POPUP::RELIC_REV_CHANGE);
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(TextIn(change, "Panel/Slot0/FrameRelic/Reinforce"), "+6");
    EXPECT_FALSE(ActiveIn(change, "Panel/Slot1/FrameRelic")) << "the target is left out";
    ASSERT_TRUE(Click(change, "Panel/Slot0/FrameRelic/Icon"));
    EXPECT_EQ(Relics().GetRevMaterialIdFromIndex(a), other);
    EXPECT_EQ(redrawn, 1) << "the caller's action runs after the choice";
}

TEST_F(RelicRevScreens, AFullInventoryStopsTheConfirmationBeforeAnythingIsSent)
{
    std::vector<int32_t> materials;
    const int32_t target = EvolvingRelic(materials);
    ASSERT_GE(target, 0);
    // Copies of the target itself fill the inventory, so the relic is owned and the missing room
    // is what the confirmation has to report.
    for (int32_t i = 0; i < Relics().GetInvenCapacity(); ++i)
        Own(target);
    Start();
    // More than enough diamonds, so the press cannot be stopped by the price before the room is
    // checked.
    SetToken(TOKEN::DIAMOND, ZUDouble(100000));
    Popups().Show(POPUP::RELIC_REVOLUTION, 0, engine::Value(target));
    H().step();
    engine::GameObject* confirm = ShownPopup(POPUP::RELIC_REVOLUTION);
    ASSERT_NE(confirm, nullptr);
    ASSERT_TRUE(Click(confirm, "Panel/BtnRevolution"));
    EXPECT_EQ(CommonMessage(), static_cast<int>(PopupCommon::DESC::NO_EMPTY_RELIC_SLOT));
    EXPECT_TRUE(transport->Requests().empty());
}

TEST_F(RelicRevScreens, ShopModeInformsWithOwnedCountsGreyFramesAndNoButton)
{
    std::vector<int32_t> materials;
    const int32_t target = EvolvingRelic(materials);
    ASSERT_GE(target, 0);
    const uint32_t selected = Own(target);
    Own(materials[0]);
    Own(materials[0]);
    Start();
    // Sets up a selection as owned mode would and remembers the chosen material. The shop opening
    // of the same relic must leave both as they are.
    Relics().ClearMaterial();
    Relics().ResetRevolution(selected);
    const uint32_t chosen = Relics().GetRevMaterialIdFromIndex(materials[0]);
    SetToken(TOKEN::DIAMOND, ZUDouble(100000));
    engine::GameObject* popup = OpenShop(target);
    ASSERT_TRUE(ActiveIn(popup, "Panel/Tabs/ToggleRev")) << "shown for a relic that can evolve";
    RevPage(popup);
    const ZU_DB::RevParam* row = Data().GetRevolutionRelicInfo(target);
    const auto places = Materials(*row);
    for (size_t k = 0; k < places.size(); ++k) {
        if (places[k] == -1)
            continue;
        const std::string place = std::string(REV) + "Material" + std::to_string(k);
        const bool owned = places[k] == materials[0];
        EXPECT_EQ(TextIn(popup, place + "/Num"), owned ? "2 / 1" : "0 / 1") << k;
        // Counts and colours follow the same rule as in owned mode. Only the frames differ: they
        // stay grey even for a material that is owned.
        EXPECT_EQ(In(popup, place + "/Num")->get<engine::Text>()->color(), owned ? engine::Color::white() : RED) << k;
        EXPECT_FALSE(FrameAt(popup, place)->IsOn()) << "always grey";
    }
    EXPECT_TRUE(FrameAt(popup, "Panel/Rev/FrameRev")->IsOn());
    EXPECT_FALSE(ActiveIn(popup, std::string(REV) + "BtnRev"));
    EXPECT_EQ(Relics().GetRevolutionTargetId(), selected) << "the selection is not touched";
    EXPECT_EQ(Relics().GetRevMaterialIdFromIndex(materials[0]), chosen);
    // A material's frame only opens its statistics.
    ASSERT_TRUE(Click(popup, std::string(REV) + "Material" + std::to_string(Place(*row, materials[0])) + "/FrameRelic/Icon"));
    EXPECT_NE(ShownPopup(POPUP::RELIC_SPEC), nullptr);
    EXPECT_EQ(ShownPopup(POPUP::RELIC_REV_CHANGE), nullptr);
    Popups().CloseLastPopup();
    Popups().CloseLastPopup();

    // A relic that cannot evolve offers no revolution page.
    const int32_t plain = FindRelic([&](const auto& r) { return Data().GetRevolutionRelicInfo(r.Index()) == nullptr; });
    if (plain >= 0) {
        popup = OpenShop(plain);
        EXPECT_FALSE(ActiveIn(popup, "Panel/Tabs/ToggleRev"));
    }
}

TEST_F(RelicRevScreens, ReopeningTheDetailReturnsToTheDetailPageWithAFreshSelection)
{
    std::vector<int32_t> materials;
    const int32_t target = EvolvingRelic(materials);
    ASSERT_GE(target, 0);
    const uint32_t id = Own(target);
    const uint32_t low = Own(materials[0], 0);
    const uint32_t high = Own(materials[0], 8);
    Start();
    engine::GameObject* popup = RevPage(OpenFromInven(id));
    // Replaces the default choice, the least reinforced copy, with the +8 one. Opening the detail
    // again must drop this and return to the +0 copy.
    Relics().ChangeRevMaterial(materials[0], high);
    Popups().CloseLastPopup();
    popup = OpenFromInven(id);
    EXPECT_TRUE(ActiveIn(popup, "Panel/Detail"));
    EXPECT_FALSE(ActiveIn(popup, "Panel/Rev"));
    EXPECT_EQ(Relics().GetRevMaterialIdFromIndex(materials[0]), low);
}

TEST_F(RelicPopups, TheBookListsEveryRelicByRankThenGearWithOwnedRelicsInColour)
{
    // Owned only as worn still counts.
    const int32_t worn = Data().GetRelicNum() - 1;
    Wear(worn);
    Start();
    OpenRelicTab();
    ASSERT_TRUE(H().click(std::string(MAIN_BAR) + "/BtnBook")) << H().last_error();
    H().step();
    engine::GameObject* book = ShownPopup(POPUP::BOOK_RELICS);
    ASSERT_NE(book, nullptr);
    const std::vector<int32_t>& list = book->get<PopupBookRelics>()->GetRelicIndexList();
    ASSERT_EQ(static_cast<int32_t>(list.size()), Data().GetRelicNum());
    std::vector<int32_t> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    // Once sorted, a list that holds each relic once reads 0, 1, 2 and so on. Together with the
    // size check this rules out both gaps and duplicates.
    for (int32_t i = 0; i < Data().GetRelicNum(); ++i)
        ASSERT_EQ(sorted[static_cast<size_t>(i)], i) << "every relic once";
    for (size_t i = 1; i < list.size(); ++i) {
        const auto& a = Param(list[i - 1]);
        const auto& b = Param(list[i]);
        // Higher ranks come first, and within one rank the gear index rises. Equal pairs are
        // allowed, because several relics can share both rank and gear.
        EXPECT_TRUE(a.Rank() > b.Rank() || (a.Rank() == b.Rank() && a.GearIndex() <= b.GearIndex())) << i;
    }

    const std::string table = book->path() + "/Panel/TableView";
    auto* view = H().get<engine::TableView>(table);
    const int rows = view->row_count();
    // Six relics to a row, rounded up: 13 relics give (13 + 5) / 6 = 3 rows.
    EXPECT_EQ(rows, static_cast<int>((list.size() + 5) / 6));
    EXPECT_FLOAT_EQ(view->row_height(0), engine::RectLayout::screen_size().x / 7.1f);
    // The row is scrolled into view before its cell is asked for, as a table need not keep cells
    // for rows that are off screen.
    H().scroll_table(table, view->row_top(rows - 1));
    H().step();
    engine::GameObject* last = H().cell(table, rows - 1);
    // What is left after the full rows: with 13 relics in 3 rows, 13 - 12 = 1, so only Part0 is
    // filled.
    const size_t inLast = list.size() - static_cast<size_t>(rows - 1) * 6;
    for (size_t p = 0; p < 6; ++p)
        EXPECT_EQ(ActiveIn(last, "Part" + std::to_string(p) + "/FrameRelic"), p < inLast) << p;

    const auto at = static_cast<size_t>(std::find(list.begin(), list.end(), worn) - list.begin());
    // Position 14 in the list lies in row 14 / 6 = 2, at part 14 % 6 = 2.
    const int row = static_cast<int>(at / 6);
    H().scroll_table(table, view->row_top(row));
    H().step();
    engine::GameObject* cell = H().cell(table, row);
    // The second condition stops at the end of the list, since the worn relic may be in a last row
    // that is not full.
    for (size_t p = 0; p < 6 && row * 6 + p < list.size(); ++p) {
        const FrameRelic* f = FrameAt(cell, "Part" + std::to_string(p));
        EXPECT_EQ(f->IsOn(), list[row * 6 + p] == worn) << p;
        EXPECT_EQ(f->_imgRelic->color(), f->IsOn() ? engine::Color::white() : FrameRelic::GREY) << p;
    }
    // A grey relic opens its detail in shop mode, as an owned one does.
    const size_t grey = at % 6 == 0 ? 1 : 0;
    ASSERT_TRUE(Click(cell, "Part" + std::to_string(grey) + "/FrameRelic/Icon"));
    engine::GameObject* detail = Detail();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->get<PanelParam>()->GetParam(), 0u);
    EXPECT_EQ(detail->get<PanelParam>()->GetParamIndex(), list[row * 6 + grey]);
    EXPECT_FALSE(ActiveIn(detail, std::string(BTNS) + "BtnSell"));
}

} // namespace
} // namespace relic_tab_test
