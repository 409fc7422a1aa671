// The window as a new player meets it (a private Xvfb when there is no
// display): what the battle field writes, what the options menu offers
// without a messenger account, a scaled screen without seams, and the best
// stage in the player info after a win.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "XvfbDisplay.h"
#include "battle/DraggableCamera.h"
#include "data/ZUDataManager.h"
#include "engine/Objects.h"
#include "engine/World.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/sdl/PngWriter.h"
#include "engine/sdl/Presenter.h"
#include "engine/sdl/SceneDrawer.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "scenarios/StartupFixture.h"
#include "shell/PopupManager.h"
#include "state/ZULocalUser.h"

namespace {

using engine::sdl::Presenter;

class PlayerWindowTest : public scenarios::StartupFixture {
protected:
    void SetUp() override
    {
        if (!display.available())
            GTEST_SKIP() << "no display and no Xvfb";
    }
    void TearDown() override
    {
        StartupFixture::TearDown();
        window.reset();
    }

    void OpenAtMainScene(int width = 540, int height = 960)
    {
        window = std::make_unique<Presenter>();
        engine::sdl::WindowOptions options;
        options.width = width;
        options.height = height;
        ASSERT_TRUE(window->open(options)) << window->error();
        baseConfig.screen_width = window->width();
        baseConfig.screen_height = window->height();
        Launch();
        WalkThroughIntro();
        ASSERT_TRUE(RunUntilMainScene()) << H().dump_tree();
        Frames(2);
    }
    void Frames(long n) { ASSERT_EQ(window->run(H().app(), {n, true, {}}), 0); }
    void Shot(const std::string& name)
    {
        if (const char* dir = std::getenv("ZU_TEST_SHOTS"))
            engine::sdl::PngWriter::write(std::string(dir) + "/" + name + ".png", window->snapshot());
    }
    void Click(const std::string& path)
    {
        engine::GameObject* o = H().find(path);
        ASSERT_TRUE(o) << path;
        const engine::Rect r = engine::RectLayout::screen_rect(*o);
        const engine::Vec2 at = window->to_window({(r.x0 + r.x1) * 0.5f, (r.y0 + r.y1) * 0.5f});
        window->push_click(at.x, at.y);
        Frames(3);
    }
    // The texts of the scene that are on and not empty.
    std::set<std::string> SceneTexts()
    {
        std::set<std::string> own;
        for (engine::Component* c : H().app().world().components())
            if (auto* t = dynamic_cast<engine::Text*>(c); t && t->is_active_and_enabled())
                own.insert(t->text());
        return own;
    }
    std::vector<std::string> Written()
    {
        std::vector<std::string> out;
        for (const auto& w : window->drawer()->written())
            out.push_back(w.text);
        return out;
    }
    size_t SkeletonsOnTheField()
    {
        size_t n = 0;
        for (engine::Component* c : H().app().world().components())
            if (auto* s = dynamic_cast<engine::SkeletonAnimation*>(c); s && s->is_active_and_enabled())
                ++n;
        return n;
    }

    sdltest::XvfbDisplay display;
    std::unique_ptr<Presenter> window;
};

// Minions walk, towers shoot: the field writes nothing but the scene's own
// texts (the stage, damage numbers), no animation state or sprite name.
TEST_F(PlayerWindowTest, TheBattleFieldWritesOnlyTheGamesOwnTexts)
{
    OpenAtMainScene();
    if (HasFatalFailure())
        return;
    for (int i = 0; i < 40 && SkeletonsOnTheField() < 3; ++i)
        Frames(30);
    ASSERT_GE(SkeletonsOnTheField(), 3u) << "minions and towers on the field";
    Frames(1);
    Shot("player-battle");
    const std::set<std::string> own = SceneTexts();
    const engine::Rect view = engine::RectLayout::screen_rect(*engine::find_path(DraggableCamera::BATTLE_VIEW));
    const float top = static_cast<float>(window->height()) - view.y1;
    const float bottom = static_cast<float>(window->height()) - view.y0;
    for (const auto& w : window->drawer()->written()) {
        EXPECT_TRUE(own.count(w.text)) << "\"" << w.text << "\" is no text of the scene";
        if (w.y + w.h > top && w.y < bottom) {
            for (const char* state : {"idle", "attack", "mv", "arrow", "skill", "enem"})
                EXPECT_EQ(w.text.find(state), std::string::npos) << "\"" << w.text << "\" on the field";
        }
    }
}

// No messenger login: the options menu has no logout or leave, whose OK
// would wipe the game.
TEST_F(PlayerWindowTest, TheOptionsMenuOffersNoMessengerEntriesWithoutALogin)
{
    OpenAtMainScene();
    if (HasFatalFailure())
        return;
    Click("IdleGameUI/MainScreen/Header/BtnOption");
    engine::GameObject* menu = PopupManager::Instance()->FindShowedPopup(POPUP::OPTION);
    ASSERT_TRUE(menu && menu->active_in_hierarchy());
    Frames(1);
    Shot("player-options");
    EXPECT_EQ(menu->find_child("Panel/OptionKakaoLogout"), nullptr);
    EXPECT_EQ(menu->find_child("Panel/OptionKakaoLeave"), nullptr);
    const ZUDataManager& data = ZUDataManager::Instance();
    const std::vector<std::string> written = Written();
    for (const std::string& text : {data.GetLocalizedString("lblKakaoLogout"), data.GetLocalizedString("lblKakaoLeave"),
                                    std::string("로그아웃"), std::string("게임 탈퇴")})
        EXPECT_EQ(std::count(written.begin(), written.end(), text), 0) << text;
    EXPECT_GE(std::count(written.begin(), written.end(), data.GetLocalizedString("lblPlayerInfo")), 1);
}

// Laid out for 540 x 960 and shown at 1280 x 1000: the finished picture is
// scaled, so a rounded tab's inside is its own colour throughout, with no
// hairline of what lies below at the joins of its pieces.
TEST_F(PlayerWindowTest, AScaledScreenHasNoSeamsInItsButtons)
{
    OpenAtMainScene();
    if (HasFatalFailure())
        return;
    window->resize(1280, 1000);
    Frames(2);
    Shot("player-1280x1000");
    const engine::sdl::Snapshot s = window->snapshot();
    const engine::sdl::PixelBox win = window->window_size();
    const engine::sdl::PixelBox box = Presenter::letterbox(win.w, win.h, window->width(), window->height());
    ASSERT_EQ(s.width, box.w);
    ASSERT_GT(box.w, window->width()) << "the screen is shown scaled up";
    const float scale = static_cast<float>(box.w) / static_cast<float>(window->width());
    int checked = 0;
    for (const char* tab : {"TabQuest", "TabMinion", "TabShop"}) {
        const engine::Rect r =
            engine::RectLayout::screen_rect(*H().find(std::string("IdleGameUI/MainScreen/TabBar/") + tab));
        const engine::Vec2 a = window->to_window({r.x0, r.y1});
        const engine::Vec2 b = window->to_window({r.x1, r.y0});
        const int x0 = static_cast<int>(a.x) - box.x, x1 = static_cast<int>(b.x) - box.x;
        const int y0 = static_cast<int>(a.y) - box.y, y1 = static_cast<int>(b.y) - box.y;
        // Below the rounded corners, above the caption: across the joins of
        // the side bands and the middle.
        const int radius = static_cast<int>(std::min(std::min(r.width(), r.height()) * 0.18f,
                                                     engine::RectLayout::ref(14.0f)) * scale) + 2;
        const int top = y0 + radius, bottom = y0 + (y1 - y0) * 2 / 5;
        ASSERT_LT(top, bottom) << tab;
        const engine::sdl::Rgba colour = s.at((x0 + x1) / 2, (top + bottom) / 2);
        for (int y = top; y < bottom; ++y)
            for (int x = x0 + 3; x < x1 - 3; ++x) {
                const engine::sdl::Rgba c = s.at(x, y);
                const int diff = std::max({std::abs(c.r - colour.r), std::abs(c.g - colour.g), std::abs(c.b - colour.b)});
                ASSERT_LE(diff, 6) << tab << " at " << x - x0 << ", " << y - y0 << " of " << x1 - x0 << " x "
                                   << y1 - y0;
                ++checked;
            }
    }
    EXPECT_GT(checked, 3000);
}

// A battle won: the player info shows the stage reached as the best stage.
TEST_F(PlayerWindowTest, ThePlayerInfoShowsTheBestStageAfterAWin)
{
    OpenAtMainScene();
    if (HasFatalFailure())
        return;
    ZULocalUser& user = ZULocalUser::Instance();
    const int first = user.GetCurrentFloor();
    ASSERT_TRUE(H().run_until([&] { return user.GetCurrentFloor() > first; }, 60 * 60 * 10))
        << "a stage won within ten minutes of game time";
    const int reached = user.GetCurrentFloor();
    Frames(2);
    Click("IdleGameUI/MainScreen/Header/BtnOption");
    engine::GameObject* menu = PopupManager::Instance()->FindShowedPopup(POPUP::OPTION);
    ASSERT_TRUE(menu);
    Click(menu->path() + "/Panel/OptionShowMyInfo");
    engine::GameObject* info = PopupManager::Instance()->FindShowedPopup(POPUP::OPTION_INFO);
    ASSERT_TRUE(info && info->active_in_hierarchy());
    Frames(1);
    Shot("player-info");
    const std::string line = H().stripped_text(info->path() + "/Panel/MaxStage");
    EXPECT_NE(line.find(": " + std::to_string(reached)), std::string::npos) << line;
    const std::vector<std::string> written = Written();
    EXPECT_EQ(std::count(written.begin(), written.end(), H().text(info->path() + "/Panel/MaxStage")), 1)
        << "the line is drawn";
}

} // namespace
