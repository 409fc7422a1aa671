// The shop tab: two entries a row, the buttons of each cost type, the
// counter suffixes, sold-out marks and the category toggles.
#include "ShopFixture.h"

namespace shop_test {
namespace {

using ShopTabTest = ShopFixture;

TEST_F(ShopTabTest, TheTabOpensOnItemsTwoEntriesARow)
{
    InitNew();
    OpenTab();
    h->step();
    EXPECT_EQ(shop().GetCategory(), SHOP_CATEGORY::ITEM);
    EXPECT_EQ(Table().row_count(), 5);
    ASSERT_NE(Part(0), nullptr);
    EXPECT_EQ(h->text("IdleGameUI/MainScreen/Panels/Shop/Categories/Toggle0/Label"), "lblShopItem");
    // The random boxes, then the tab shown again: items.
    ASSERT_TRUE(h->set_toggle("IdleGameUI/MainScreen/Panels/Shop/Categories/Toggle4", true));
    EXPECT_EQ(shop().GetCategory(), SHOP_CATEGORY::RANDOM_BOX);
    EXPECT_EQ(Table().row_count(), 3);
    // Five boxes: the last row's second part is hidden.
    auto* last = static_cast<CellShop*>(Table().cell_at(2));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->_parts[0]->ShownIndex(), 34);
    EXPECT_FALSE(last->_parts[1]->game_object().active_self());
    h->find("IdleGameUI/MainScreen/Panels/Shop")->set_active(false);
    OpenTab();
    h->step();
    EXPECT_EQ(shop().GetCategory(), SHOP_CATEGORY::ITEM);
    EXPECT_TRUE(h->is_on("IdleGameUI/MainScreen/Panels/Shop/Categories/Toggle0"));
    EXPECT_FALSE(h->is_on("IdleGameUI/MainScreen/Panels/Shop/Categories/Toggle4"));
}

TEST_F(ShopTabTest, RisingEntriesShowTheirBuffPriceAndMaximum)
{
    user().SetNumBuyShopItem(7, 2);
    user().SetNumBuyShopItem(6, 10);
    InitNew();
    OpenTab();
    h->step();
    Table().scroll_to_row(3);
    h->step();
    CellShopPart* ticket = Part(7);
    ASSERT_NE(ticket, nullptr);
    EXPECT_EQ(ticket->_tName->text(), "Dungeon Ticket Slot <color=#851111FF>+2</color>");
    EXPECT_EQ(ticket->_tbtnCostDiaDesc->text(), "500");
    EXPECT_TRUE(ticket->_btnDiaDesc->interactable());
    CellShopPart* medal = Part(6);
    ASSERT_NE(medal, nullptr);
    EXPECT_EQ(medal->_tName->text(), "Medal Buff <color=#851111FF>+100%</color>");
    EXPECT_EQ(medal->_tbtnDescDiaDesc->text(), "Upgrade");
    EXPECT_EQ(medal->_tbtnCostDiaDesc->text(), "MAX");
    EXPECT_FALSE(medal->_btnDiaDesc->interactable());
    // A click past the maximum buys nothing.
    medal->_btnDiaDesc->click();
    EXPECT_EQ(Shown(POPUP::ITEM_PURCHASE).first, -1);
}

TEST_F(ShopTabTest, EachCostTypeShowsItsOwnButtonAndABoughtOfferIsSoldOut)
{
    InitNew();
    OpenTab();
    h->step();
    ASSERT_TRUE(h->set_toggle("IdleGameUI/MainScreen/Panels/Shop/Categories/Toggle2", true));
    CellShopPart* ads = Part(10);
    CellShopPart* dia = Part(11);
    CellShopPart* cash = Part(12);
    ASSERT_TRUE(ads && dia && cash);
    EXPECT_TRUE(ads->_btnAds->game_object().active_self());
    EXPECT_FALSE(ads->_btnDia->game_object().active_self());
    EXPECT_EQ(ads->_tDesc->text(), "Watch an ad to get 3a gold.");
    EXPECT_EQ(dia->_tDesc->text(), "Get 60a gold.");
    EXPECT_EQ(dia->_tbtnCostDia->text(), "100");
    EXPECT_TRUE(cash->_btnCash->game_object().active_self());
    EXPECT_TRUE(cash->_imgEvent->game_object().active_self());
    EXPECT_EQ(cash->_imgEvent->sprite(), cash->_spriteOnePlusOne);

    // The ad gold waits for its cool-down, shown as a clock.
    engine::app().service<platform::RewardedVideoAds>().SetBehaviour({true, platform::AdResult::FINISHED, 0.1});
    ads->_btnAds->click();
    h->advance(0.5);
    CellShopPart* waiting = Part(10);
    ASSERT_NE(waiting, nullptr);
    EXPECT_FALSE(waiting->_btnAds->interactable());
    EXPECT_EQ(waiting->_tbtnAds->text().substr(0, 3), "14:");

    // A one-time offer bought while shown: sold out after the redraw.
    ASSERT_TRUE(shop().ProvideProducts(12));
    CellShopPart* sold = Part(12);
    ASSERT_NE(sold, nullptr);
    EXPECT_FALSE(sold->_btnCash->game_object().active_self());
    EXPECT_TRUE(sold->_imgSoldOut->game_object().active_self());
}

} // namespace
} // namespace shop_test
