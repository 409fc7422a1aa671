// A magic's level list and the silence overlay.
#include "MagicScreenFixture.h"

#include "engine/anim/Animator.h"
#include "engine/ui/TableView.h"
#include "weapons/ZUMagicDesc.h"
#include "weapons/screens/PopupFxSilent.h"

namespace magic_screens_test {
namespace {

// Colours are compared exactly, so these must equal the ones the level list uses, digit for digit.
constexpr engine::Color DARK{0.212f, 0.133f, 0.035f, 1.0f};
constexpr engine::Color LIGHT{0.631f, 0.5f, 0.34f, 1.0f};

class MagicLevelsTest : public MagicScreenFixture {
protected:
    // The level list's row, scrolled into view.
    engine::GameObject* LevelRow(int row)
    {
        // When the popup is not shown this path starts with "(not shown)", no table is found, and
        // the caller gets null.
        const std::string table = PopupPath(POPUP::MAGIC_LEVEL_LIST) + "/Panel/TableView";
        engine::TableView* view = H().get<engine::TableView>(table);
        if (!view)
            return nullptr;
        // The step after scrolling lets the table lay out the row before its cell is asked for.
        H().scroll_table(table, view->row_top(row));
        H().step();
        return H().cell(table, row);
    }
};

TEST_F(MagicLevelsTest, TheLevelListShowsReachedLevelsDarkAndTheOthersLight)
{
    // Levels count from 0, so 3 is shown as Lv.4. Rows 0 to 3 are then dark and rows 4 to 9 light.
    // It is set before the tab opens, so the screens are filled from it.
    Magic().GetMagicData(0)->_level = 3;
    OpenMagicTab();
    engine::GameObject* row0 = Row(0);
    ASSERT_TRUE(Press(row0, "BtnInfo"));
    ASSERT_EQ(Shown(POPUP::MAGIC_LEVEL_LIST).second, 0);
    const std::string popup = PopupPath(POPUP::MAGIC_LEVEL_LIST);
    EXPECT_EQ(H().text(popup + "/Panel/Name"), Name(0));
    EXPECT_EQ(H().sprite(popup + "/Panel/Icon"), "icon/magic_0");
    EXPECT_EQ(H().text(popup + "/Panel/Current/Desc"), ZUMagicDesc::GetLevelDesc(0, 3));
    ASSERT_EQ(H().get<engine::TableView>(popup + "/Panel/TableView")->row_count(), 10);
    for (int lev = 0; lev < 10; ++lev) {
        engine::GameObject* row = LevelRow(lev);
        ASSERT_TRUE(row) << lev;
        EXPECT_EQ(TextIn(row, "Lev"), "Lv." + std::to_string(lev + 1));
        EXPECT_EQ(TextIn(row, "Desc"), ZUMagicDesc::GetLevelDesc(0, lev));
        EXPECT_EQ(ColourIn(row, "Lev"), lev <= 3 ? DARK : LIGHT) << lev;
        EXPECT_EQ(ColourIn(row, "Desc"), lev <= 3 ? DARK : LIGHT) << lev;
    }

    // A closed magic: every level is still to come.
    Popups().CloseLastPopup();
    // The popup is opened directly, without the magic tab, and must come back under the same path,
    // because `popup` is reused below.
    Popups().Show(POPUP::MAGIC_LEVEL_LIST, 0, engine::Value(int32_t{4}));
    H().step();
    EXPECT_EQ(H().text(popup + "/Panel/Name"), Name(4));
    for (int lev : {0, 5, 9})
        EXPECT_EQ(ColourIn(LevelRow(lev), "Lev"), LIGHT) << lev;
}

TEST_F(MagicLevelsTest, TheSilenceOverlayPlaysForItsDurationThenHides)
{
    engine::GameObject& overlay = engine::create_object("FxSilent", H().find("IdleGameUI"));
    // The parameter is in tenths of a second: 25 means 2.5 s, so the overlay is still there at 2.4
    // s and gone at 2.6 s.
    overlay.add_component<PanelParam>().SetParam(0, engine::Value(int32_t{25}));
    PopupFxSilent& fx = overlay.add_component<PopupFxSilent>();
    // The overlay is put together by hand here, so its animator has to be assigned before GoActive
    // starts the animation.
    fx._aniFx = &overlay.add_component<engine::Animator>();
    fx.GoActive();
    EXPECT_TRUE(std::any_of(H().triggers().begin(), H().triggers().end(),
                            [](const auto& t) { return t.name == "silent"; }));
    H().advance(2.4);
    EXPECT_TRUE(overlay.active_self());
    H().advance(0.2);
    EXPECT_FALSE(overlay.active_self());
}

} // namespace
} // namespace magic_screens_test
