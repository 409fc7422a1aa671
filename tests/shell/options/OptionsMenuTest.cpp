// The options menu: its entries, the developer reset, the sound toggle, the
// language change, the player info and the contact mail.
#include "shell/options/OptionsFixture.h"

#include "engine/Audio.h"
#include "engine/Text.h"
#include "shell/RichText.h"
#include "shell/options/CellLanguage.h"
#include "shell/options/OptionTestReset.h"
#include "shell/options/OptionToggleSound.h"
#include "shell/options/PopupPrivacyMail.h"
#include "state/SAVELOAD_100.h"

namespace options_test {
namespace {

using OptionsMenuTest = OptionsFixture;

TEST_F(OptionsMenuTest, EachEntryOpensItsPopup)
{
    const struct {
        const char* entry;
        POPUP popup;
    } cases[] = {
        {"OptionShowMyInfo", POPUP::OPTION_INFO},     {"OptionChangeName", POPUP::CHANGE_NAME},
        {"OptionLanguage", POPUP::OPTION_LANGUAGE},   {"OptionShowSave", POPUP::SAVE},
        {"OptionShowLoad", POPUP::LOAD},              {"OptionShowCoupon", POPUP::OPTION_COUPON},
        {"OptionShowMail", POPUP::MAIL},              {"OptionShowContact", POPUP::PRIVACY_POPUP},
    };
    // The menu is shown again on every pass, and the opened popup is closed at the end, so each
    // entry starts from the menu on top.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        Show(POPUP::OPTION);
        ASSERT_TRUE(H().click(PathOf(POPUP::OPTION, std::string("Panel/") + c.entry))) << H().last_error();
        H().step();
        EXPECT_TRUE(Shown(c.popup));
        // Being shown is not enough; the popup must also be the last one, in front of the menu it
        // was opened from.
        EXPECT_EQ(Popups().GetLastPopup(), Popups().FindShowedPopup(c.popup));
        Popups().ClosePopupIfAlive(c.popup);
        H().step();
    }
}

TEST_F(OptionsMenuTest, ThePlayersMenuHasNoResetEntry)
{
    Show(POPUP::OPTION);
    EXPECT_EQ(H().find(PathOf(POPUP::OPTION, "Panel/OptionTestReset")), nullptr);
    // A known entry is looked up the same way, so the missing reset entry cannot be explained by a
    // wrong path.
    EXPECT_NE(H().find(PathOf(POPUP::OPTION, "Panel/OptionShowSave")), nullptr);
}

TEST_F(OptionsMenuTest, TheDeveloperResetAsksFirstThenEmptiesTheStoreAndQuitsWithoutSaving)
{
    // The entry depends on a setting that is read while the screens are built, so the harness is
    // launched again instead of changing the setting afterwards.
    Launch([](OptionSettings& s) { s.enableTestReset = true; });
    // Saving must be allowed before SaveMB can succeed, and a real save is needed so that the
    // reset has something to remove.
    AllowSaving();
    ASSERT_TRUE(User().SaveMB());
    Prefs().set_int("lang", 3);
    Prefs().set_int("zu_IsTermOn", 1);
    // Flushed so that the save, the language and the consent are really in the data folder, which
    // the relaunch below uses again.
    ASSERT_TRUE(Prefs().flush());

    Show(POPUP::OPTION);
    ASSERT_TRUE(H().click(PathOf(POPUP::OPTION, "Panel/OptionTestReset"))) << H().dump_tree();
    H().step();
    // The question says what is lost, and nothing is gone yet.
    ASSERT_TRUE(Shown(POPUP::COMMON_WITH_STRING));
    EXPECT_NE(H().text(PathOf(POPUP::COMMON_WITH_STRING, "Panel/Desc")).find("save"), std::string::npos)
        << H().dump_tree();
    ASSERT_TRUE(H().click(PathOf(POPUP::COMMON_WITH_STRING, "Panel/BtnCancel"))) << H().dump_tree();
    H().step();
    // Cancelling must leave the save in place and must not ask to quit.
    EXPECT_TRUE(Prefs().has("dat100"));
    EXPECT_FALSE(H().quit_requested());

    ASSERT_TRUE(H().click(PathOf(POPUP::OPTION, "Panel/OptionTestReset")));
    H().step();
    ASSERT_TRUE(H().click(PathOf(POPUP::COMMON_WITH_STRING, "Panel/BtnConfirm"))) << H().dump_tree();
    // The store is checked right after the confirm and the quit only after a further frame, so the
    // data is gone before the program is asked to end.
    EXPECT_EQ(Prefs().size(), 0u);
    // Saving must now fail; otherwise a save on the way out would write the old progress back into
    // the emptied store.
    EXPECT_FALSE(User().SaveMB());
    H().step();
    EXPECT_TRUE(H().quit_requested());

    // The next start finds no save, no language and no consent.
    Launch();
    EXPECT_FALSE(Prefs().has("dat100"));
    EXPECT_FALSE(Prefs().has("lang"));
    EXPECT_FALSE(Prefs().has("zu_IsTermOn"));
}

TEST_F(OptionsMenuTest, MuteIsStoredSilencesAtOnceAndHoldsAfterARestart)
{
    Show(POPUP::OPTION);
    const std::string toggle = PathOf(POPUP::OPTION, "Panel/OptionToggleSound");
    EXPECT_FALSE(H().is_on(toggle));
    EXPECT_FALSE(H().app().audio().paused());

    ASSERT_TRUE(H().set_toggle(toggle, true)) << H().last_error();
    // The default of -1 tells a value that was never stored from a stored 0 or 1.
    EXPECT_EQ(Prefs().get_int(OptionToggleSound::KEY_SOUND_MUTE, -1), 1);
    EXPECT_TRUE(H().app().audio().paused());

    Launch();
    // Launching alone does not silence the sound. The stored choice takes effect when ApplyStored
    // runs, which this test has to call itself.
    EXPECT_FALSE(H().app().audio().paused());
    OptionToggleSound::ApplyStored();
    EXPECT_TRUE(H().app().audio().paused());
    Show(POPUP::OPTION);
    EXPECT_TRUE(H().is_on(PathOf(POPUP::OPTION, "Panel/OptionToggleSound")));

    ASSERT_TRUE(H().set_toggle(PathOf(POPUP::OPTION, "Panel/OptionToggleSound"), false));
    // Turning the sound back on stores 0 rather than removing the key; a removed key would read as
    // -1.
    EXPECT_EQ(Prefs().get_int(OptionToggleSound::KEY_SOUND_MUTE, -1), 0);
    EXPECT_FALSE(H().app().audio().paused());
}

TEST_F(OptionsMenuTest, TheLanguageListMarksOnlyTheStoredLanguage)
{
    const std::string table = "Panel/TableView";
    // -1 stands for no stored language, so the key is deleted for it; the expected mark is then on
    // row 0.
    for (int stored : {-1, 0, 1, 2, 3}) {
        SCOPED_TRACE(stored);
        if (stored < 0)
            Prefs().delete_key("lang");
        else
            Prefs().set_int("lang", stored);
        Show(POPUP::OPTION_LANGUAGE);
        const int expected = stored < 0 ? 0 : stored;
        // All four rows are checked, so a mark left on the row of the previous language fails as
        // well.
        for (int row = 0; row < 4; ++row) {
            engine::GameObject* cell = H().cell(PathOf(POPUP::OPTION_LANGUAGE, table), row);
            ASSERT_NE(cell, nullptr) << H().dump_tree();
            const CellLanguage* lang = cell->get<CellLanguage>();
            EXPECT_EQ(lang->_imgSelected->game_object().active_in_hierarchy(), row == expected) << "row " << row;
        }
        Popups().ClosePopupIfAlive(POPUP::OPTION_LANGUAGE);
        H().step();
    }
    Show(POPUP::OPTION_LANGUAGE);
    // The position in this list is the stored language number: row 1 is Japanese and row 3 Korean.
    const char* labels[] = {"English", "日本語", "中文(繁体)", "한국어"};
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(H().cell(PathOf(POPUP::OPTION_LANGUAGE, table), row)->get<CellLanguage>()->_tLang->text(), labels[row]);
}

TEST_F(OptionsMenuTest, ConfirmingALanguageStoresItStopsSavingAndQuitsOnRealTime)
{
    // Without this the save at the confirm could not be written, and the check that saving stops
    // would pass for the wrong reason.
    AllowSaving();
    Show(POPUP::OPTION_LANGUAGE);
    // Row 1 is Japanese, so 1 is the number expected in the preferences after the confirm.
    engine::GameObject* japanese = H().cell(PathOf(POPUP::OPTION_LANGUAGE, "Panel/TableView"), 1);
    ASSERT_NE(japanese, nullptr);
    ASSERT_TRUE(japanese->get<engine::Button>()->click());
    H().step();
    ASSERT_TRUE(Shown(POPUP::CONFIRM_LANGUAGE));
    EXPECT_EQ(H().text(PathOf(POPUP::CONFIRM_LANGUAGE, "Panel/Lang")), "日本語");

    // The play so far is saved before the restart; nothing after it.
    User().AssignToken(TOKEN::GOLD, ZUDouble(250), true);
    // Taken after the gold changes and before the confirm, so a different text afterwards means
    // that the confirm itself wrote a save.
    const std::string before = Prefs().get_string("dat100");
    ASSERT_TRUE(H().click(PathOf(POPUP::CONFIRM_LANGUAGE, "Panel/BtnConfirm")));
    H().step();
    EXPECT_EQ(Prefs().get_int("lang", -1), 1);
    EXPECT_TRUE(User().IsDisableSaveData());
    const std::string atConfirm = Prefs().get_string("dat100");
    EXPECT_NE(atConfirm, before);
    // The stored text is unpacked and verified, since a text that merely changed could still be
    // damaged or lack the 250 gold.
    const SAVELOAD_100::Checked saved = SAVELOAD_100::Verify(atConfirm);
    ASSERT_TRUE(saved.ok);
    EXPECT_EQ(saved.save()->token()->gold()->str(), ZUDouble(250).GetData());
    // The balance in memory grows to 750, but the store must keep the save holding 250, because
    // saving was switched off by the confirm.
    User().AddToken(TOKEN::GOLD, ZUDouble(500));
    EXPECT_FALSE(User().SaveMB());
    EXPECT_EQ(Prefs().get_string("dat100"), atConfirm);
    ASSERT_TRUE(Shown(POPUP::LOAD_COMPLETE));

    // The game clock may stand still: the notice still quits after 2 s.
    H().set_time_scale(0.0f);
    // 1.5 s is short of the 2 s wait, and 0.7 s more makes 2.2 s. With the time scale at 0, a wait
    // on the game clock would never end.
    H().advance(1.5);
    EXPECT_FALSE(H().quit_requested());
    H().advance(0.7);
    EXPECT_TRUE(H().quit_requested());
}

TEST_F(OptionsMenuTest, AnUnknownLanguageArgumentIsEnglish)
{
    // The languages are numbered 0 to 3, so 9 names none of them. The popup shows English, and the
    // confirm must store 0 and not the 9 it was given.
    Show(POPUP::CONFIRM_LANGUAGE, 9);
    EXPECT_EQ(H().text(PathOf(POPUP::CONFIRM_LANGUAGE, "Panel/Lang")), "English");
    ASSERT_TRUE(H().click(PathOf(POPUP::CONFIRM_LANGUAGE, "Panel/BtnConfirm")));
    EXPECT_EQ(Prefs().get_int("lang", -1), 0);
}

TEST_F(OptionsMenuTest, PlayerInfoShowsValuesWithoutLettingTheNameAddMarkup)
{
    // The name tries to close the line's colour tag and open a size tag of its own, which would
    // change how the rest of the line is drawn.
    User().SetName("</color><size=300>Bob");
    User().SetArchievement_totalRebirth(12);
    User().SetScore_maxStage(1234);
    User().SetArchievement_totalMedal(1234567);
    Show(POPUP::OPTION_INFO);

    const std::string name = H().text(PathOf(POPUP::OPTION_INFO, "Panel/Name"));
    EXPECT_EQ(name, "Name: <color=#ffffff>" + RichText::EscapeRichText("</color><size=300>Bob") + "</color>");
    // Only the line's own two tags remain tags.
    size_t tags = 0;
    // Counts each '<' that is not followed by the three bytes of a zero-width space, the mark that
    // keeps an escaped bracket from being read as a tag. The name brings two brackets and the line
    // two more, so four are found and two are counted.
    for (size_t i = name.find('<'); i != std::string::npos; i = name.find('<', i + 1))
        tags += name.compare(i + 1, 3, "\xE2\x80\x8B") != 0 ? 1 : 0;
    EXPECT_EQ(tags, 2u) << name;
    EXPECT_EQ(H().text(PathOf(POPUP::OPTION_INFO, "Panel/MaxStage")), "Best stage: <color=#ffffff>1,234</color>");
    EXPECT_EQ(H().text(PathOf(POPUP::OPTION_INFO, "Panel/TotalMedals")),
              "Total medals: <color=#ffffff>1,234,567</color>");
    EXPECT_EQ(H().text(PathOf(POPUP::OPTION_INFO, "Panel/TotalRebirth")), "Total rebirths: <color=#ffffff>12</color>");
}

TEST_F(OptionsMenuTest, TheContactMailGoesToTheConfiguredAddressWithTheDeviceFacts)
{
    // The address is a setting, so the harness is launched again with it in place before the popup
    // is built.
    Launch([](OptionSettings& s) { s.supportMail = "help@game.test"; });
    User().SetName("Kim A");
    Show(POPUP::PRIVACY_POPUP);
    ASSERT_TRUE(H().click(PathOf(POPUP::PRIVACY_POPUP, "Panel/BtnConfirm")));
    ASSERT_EQ(H().opened_urls().size(), 1u);
    const std::string& url = H().opened_urls().front();
    // Searching backwards from position 0 can match only at the start, so this tests the beginning
    // of the link.
    EXPECT_EQ(url.rfind("mailto:help@game.test?subject=", 0), 0u) << url;
    // The body begins with the device model and the version. The comma and space between them are
    // escaped as %2C and %20, and the version is escaped the same way as in the link.
    EXPECT_NE(url.find("&body=Pixel%20Test%2C%20" + engine::text::escape_url(H().app().application().version())),
              std::string::npos)
        << url;
    EXPECT_NE(url.find("Kim%20A%20"), std::string::npos) << url;
    // One raw space anywhere would mean that some part of the link was added without escaping.
    EXPECT_EQ(url.find(' '), std::string::npos);
    EXPECT_FALSE(Shown(POPUP::PRIVACY_POPUP));
    // The mail address must not end up in the log.
    EXPECT_FALSE(H().log_contains("help@game.test"));
}

TEST_F(OptionsMenuTest, AnAddressSettingThatCouldAddRecipientsOpensNothing)
{
    // The first two contain characters that would start or extend the link's parameters; others
    // lack an @ or have two. The address is refused as a whole, not trimmed to a usable part.
    for (const char* address : {"a@b.test?cc=x@y.test", "a@b.test&bcc=x", "not an address", "", "x@y@z"}) {
        SCOPED_TRACE(address);
        // Each address gets a new harness, so the list of opened links starts empty and an earlier
        // case cannot affect it.
        Launch([address](OptionSettings& s) { s.supportMail = address; });
        Show(POPUP::PRIVACY_POPUP);
        ASSERT_TRUE(H().click(PathOf(POPUP::PRIVACY_POPUP, "Panel/BtnConfirm")));
        EXPECT_TRUE(H().opened_urls().empty());
    }
}

TEST_F(OptionsMenuTest, OnlyWebPagesAndMailAreOpened)
{
    // The scheme decides, whatever its letter case. A web address also needs something after the
    // slashes and must not contain a space.
    const struct {
        const char* url;
        bool ok;
    } cases[] = {
        {"https://game.test/c", true}, {"HTTP://game.test", true}, {"mailto:a@b.test", true},
        {"file:///etc/passwd", false}, {"javascript:alert(1)", false}, {"https://", false},
        {"https://a b", false},        {"intent://x", false},        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OptionSettings::IsOpenableUrl(c.url), c.ok) << c.url;

    // The same rule must hold at the menu entry: the click is accepted, but a setting that points
    // at a file opens nothing.
    Launch([](OptionSettings& s) { s.communityUrl = "file:///etc/passwd"; });
    Show(POPUP::OPTION);
    ASSERT_TRUE(H().click(PathOf(POPUP::OPTION, "Panel/OptionShowCommunity")));
    EXPECT_TRUE(H().opened_urls().empty());

    Launch([](OptionSettings& s) { s.communityUrl = "https://game.test/community"; });
    Show(POPUP::OPTION);
    ASSERT_TRUE(H().click(PathOf(POPUP::OPTION, "Panel/OptionShowCommunity")));
    // Compares the whole list, so the page must be opened exactly once and unchanged.
    EXPECT_EQ(H().opened_urls(), std::vector<std::string>{"https://game.test/community"});
}

} // namespace
} // namespace options_test
