#pragma once
// A headless main scene for the shell's tests: the small static data file
// and a few English texts, the shell's resources, scene 0 "Start" and
// scene 1 "UI10" with the screen root "IdleGameUI" (popup and overlay
// layers, the popup manager) and the value-change hub.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/fixtures/ZUDBFixture.h"
#include "engine/Objects.h"
#include "engine/SceneManager.h"
#include "engine/testing/TestHarness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "shell/IBannerAd.h"
#include "shell/PopupManager.h"
#include "shell/ShellResources.h"
#include "shell/ZUValueChangeDetector.h"

namespace shell_test {

inline constexpr const char* kTexts =
    "//\tkey\ttext\n"
    "popup\tuiPopup12\tLeave the battle?\n"
    "popup\tuiPopup14\tNo connection\n"
    "popup\tuiPopup17\tRetired message\n"
    "popup\tuiPopup63\tCould not save\n"
    "popupdia\tuiPopup_dia0\tRefresh the shop?\n"
    "net\tuiNetWaiting\tWaiting\n"
    "net\tuiNetWaitingDelayed\tStill waiting\n"
    "net\tuiNetWaitingLast\tNo answer\n"
    "time\tuiRemainTime\tRemaining\n"
    "label\tlblOk\tOK\n"
    "label\tlblNotReady\tNot ready yet\n";

// Records what the shell asks of the banner ad.
class FakeBannerAd : public engine::Component, public IBannerAd {
public:
    void RequestBanner() override { ++requests; }
    void HideBanner() override { ++hides; }
    int requests = 0;
    int hides = 0;
};

class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        content.WriteData(zu_test::BuildZUDB(zu_test::SmallTables()));
        content.WriteText("db/LocalizedString - en", kTexts);
        h = std::make_unique<engine::testing::TestHarness>(HarnessConfig());
        ShellResources::Register(h->app().resources());
        h->app().scenes().add(0, "Start", [] { engine::create_object("StartRoot").add_component<engine::Canvas>(); });
        h->app().scenes().add(1, "UI10", [] {
            engine::GameObject& ui = engine::create_object(ZUValueChangeDetector::UI_ROOT_NAME);
            ui.add_component<engine::Canvas>();
            PopupManager::Create(ui);
            engine::create_object("ValueChangeDetector").add_component<ZUValueChangeDetector>();
        });
        ASSERT_TRUE(h->load_scene("UI10"));
    }
    void TearDown() override { h.reset(); }
    // The app's configuration; by default no data folder (an in-memory store).
    virtual engine::AppConfig HarnessConfig() { return {}; }

    PopupManager& pm()
    {
        PopupManager* p = PopupManager::Instance();
        EXPECT_NE(p, nullptr);
        return *p;
    }
    ZUValueChangeDetector& vcd() { return *ZUValueChangeDetector::Instance(); }
    engine::GameObject* layer() { return pm().GetPopupLayer(); }
    // The path of a popup's child below the popup layer.
    static std::string PathOf(const engine::GameObject* popup, const std::string& child = {})
    {
        std::string p = popup ? popup->path() : std::string("<none>");
        return child.empty() ? p : p + "/" + child;
    }
    size_t LogCount(const std::string& fragment) const
    {
        size_t n = 0;
        for (const auto& line : h->log_lines())
            n += line.text.find(fragment) != std::string::npos ? 1 : 0;
        return n;
    }

    zu_test::TempContent content;
    std::unique_ptr<engine::testing::TestHarness> h;
};

} // namespace shell_test
