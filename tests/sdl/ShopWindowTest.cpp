// The shop in a real window (a private Xvfb when there is no display): the
// shop tab opened by a click, dia bought from the store stand-in, the 12-hour
// speed x2 bought with them through its confirmation, and its buff lit on
// the battle view with the game running at double speed. Screenshots go to
// ZU_TEST_SHOTS when set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "XvfbDisplay.h"
#include "backend/Backend.h"
#include "economy/ZUShopController.h"
#include "economy/screens/CellShop.h"
#include "engine/Objects.h"
#include "engine/Time.h"
#include "engine/sdl/PngWriter.h"
#include "engine/sdl/Presenter.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/TableView.h"
#include "platform/AppStore.h"
#include "scenarios/StartupFixture.h"
#include "server/ZUBackendConnection.h"
#include "state/ZULocalUser.h"

namespace {

using engine::sdl::Presenter;

constexpr const char* SHOP = "IdleGameUI/MainScreen/Panels/Shop";
constexpr const char* SPEED2_ICON = "IdleGameUI/MainScreen/BattleView/ShopBuffs/Buff1";

class ShopWindowTest : public scenarios::StartupFixture {
protected:
    void SetUp() override
    {
        if (!display.available())
            GTEST_SKIP() << "no display and no Xvfb";
        window = std::make_unique<Presenter>();
        engine::sdl::WindowOptions options;
        options.width = 540;
        options.height = 960;
        ASSERT_TRUE(window->open(options)) << window->error();
        baseConfig.screen_width = window->width();
        baseConfig.screen_height = window->height();
        // A backend that takes the store stand-in's orders, as the store approves them.
        backend::BackendOptions backendOptions;
        backendOptions.databasePath = (data.path() / "test-backend.sqlite").string();
        backendOptions.acceptStorePurchases = true;
        server = std::make_shared<backend::Backend>(backendOptions);
        Launch(ZUBackendConnection::InProcess(server));
        H().app().service<platform::AppStore>().SetSettings({true});
        WalkThroughIntro();
        ASSERT_TRUE(RunUntilMainScene()) << H().dump_tree();
        Frames(120);
    }
    void TearDown() override
    {
        engine::set_time_scale(1.0f);
        StartupFixture::TearDown();
        window.reset();
    }

    void Frames(long n) { ASSERT_EQ(window->run(H().app(), {n, true, {}}), 0); }
    void Shot(const std::string& name)
    {
        if (const char* dir = std::getenv("ZU_TEST_SHOTS"))
            engine::sdl::PngWriter::write(std::string(dir) + "/" + name + ".png", window->snapshot());
    }
    // A mouse click in the middle of a screen object.
    void ClickOn(engine::GameObject& obj)
    {
        const engine::Rect r = engine::RectLayout::screen_rect(obj);
        const engine::Vec2 at = window->to_window({(r.x0 + r.x1) * 0.5f, (r.y0 + r.y1) * 0.5f});
        window->push_click(at.x, at.y);
        Frames(3);
    }
    void ClickOn(const std::string& path)
    {
        engine::GameObject* obj = engine::find_path(path);
        ASSERT_NE(obj, nullptr) << path;
        ClickOn(*obj);
    }
    // The shown part of a shop entry.
    CellShopPart* Part(int shopIndex)
    {
        auto* table = H().get<engine::TableView>(std::string(SHOP) + "/TableView");
        if (!table)
            return nullptr;
        for (int row : table->visible_rows())
            if (auto* cell = static_cast<CellShop*>(table->cell_at(row)))
                for (const auto& ref : cell->_parts)
                    if (CellShopPart* part = ref.get(); part && part->ShownIndex() == shopIndex)
                        return part;
        return nullptr;
    }
    double Dia() { return ZULocalUser::Instance().GetToken(TOKEN::DIAMOND).GetDouble(); }

    sdltest::XvfbDisplay display;
    std::unique_ptr<Presenter> window;
    std::shared_ptr<backend::Backend> server;
};

TEST_F(ShopWindowTest, ADiaBuffBoughtByClicksLightsItsIconAndDoublesTheSpeed)
{
    ClickOn("IdleGameUI/MainScreen/TabBar/TabShop");
    ASSERT_TRUE(H().active(SHOP));
    Shot("shop-items");

    // 1,100 dia from the store (a one-time double offer of the resources).
    ClickOn(std::string(SHOP) + "/Categories/Toggle2");
    CellShopPart* offer = Part(13);
    ASSERT_NE(offer, nullptr);
    Shot("shop-resources");
    ClickOn(offer->_btnCash.get()->game_object());
    Frames(30);
    ASSERT_EQ(ZULocalUser::Instance().GetNumBuyShopItem(13), 1);
    ASSERT_DOUBLE_EQ(Dia(), 1200.0);

    // The 12-hour speed x2 for 1,000 of them.
    ClickOn(std::string(SHOP) + "/Categories/Toggle0");
    CellShopPart* speed = Part(1);
    ASSERT_NE(speed, nullptr);
    ClickOn(speed->_btnDia.get()->game_object());
    ASSERT_TRUE(H().active("IdleGameUI/Popups/Item Purchase"));
    Shot("shop-confirm");
    ClickOn("IdleGameUI/Popups/Item Purchase/Panel/BtnBuy");
    Frames(30);
    EXPECT_FALSE(H().active("IdleGameUI/Popups/Item Purchase"));
    EXPECT_DOUBLE_EQ(Dia(), 200.0);
    ZUShopController* shop = ZUShopController::Find();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->IsSpeed2State());
    EXPECT_FLOAT_EQ(engine::time_scale(), 2.0f);
    auto lit = H().color(SPEED2_ICON);
    ASSERT_TRUE(lit.has_value());
    EXPECT_GT(lit->a, 0.5f) << "the speed x2 icon is lit";
    Frames(60);
    Shot("battle-speed2");
}

} // namespace
