// The save and load popups, the keypad and the transfer replies of the
// client, against a scripted backend.
#include "shell/options/OptionsFixture.h"

#include "shell/screens/PopupCommon.h"
#include "shell/transfer/PopupOptionLoad.h"
#include "shell/transfer/ZUTransferCodeBuffer.h"

namespace options_test {
namespace {

using DESC = PopupCommon::DESC;

// The helpers drive the popups by object path, so codes go in through real keypad clicks and the
// text is read back from the label the player sees.
class TransferPopupsTest : public OptionsFixture {
protected:
    std::string LoadPath(const std::string& child) { return PathOf(POPUP::LOAD, "Panel/" + child); }
    std::string SavePath(const std::string& child) { return PathOf(POPUP::SAVE, "Panel/" + child); }
    // Clicks one keypad key per character, where '<' is back and '#' is reset: "AB<" clicks Key_A,
    // Key_B and KeyBack. The ASSERT needs a void function and leaves just this helper, so after a
    // failed click the calling test still runs on.
    void Type(const std::string& keys)
    {
        for (char c : keys) {
            const std::string key = c == '<' ? "KeyBack" : c == '#' ? "KeyReset" : std::string("Key_") + c;
            ASSERT_TRUE(H().click(LoadPath("Keypad/" + key))) << key << " " << H().last_error();
        }
    }
    std::string Typed() { return H().text(LoadPath("Code")); }
    // A save of this player that passes every check.
    std::string GoodSave()
    {
        // Must come before the writer runs, which refuses to build a save until saving is allowed.
        // The result is checked with EXPECT because ASSERT cannot be used in a function that
        // returns a value.
        AllowSaving();
        bool ok = false;
        std::string data = SAVELOAD_100::SaveUserData(ok, true);
        EXPECT_TRUE(ok);
        return data;
    }
    PopupOptionLoad* LoadScreen() { return H().get<PopupOptionLoad>(PathOf(POPUP::LOAD)); }
};

TEST_F(TransferPopupsTest, TheKeypadEditsTheCodeAndThePopupFollowsEachKey)
{
    Show(POPUP::LOAD);
    // Back on an empty code has to be harmless, so it is tried before anything is typed.
    Type("<");
    EXPECT_EQ(Typed(), "");
    Type("AB");
    EXPECT_EQ(Typed(), "AB");
    Type("<");
    EXPECT_EQ(Typed(), "A");
    // The A left over plus these ten characters makes eleven, the longest code the keypad accepts.
    Type("BCDEFGHIJK");
    EXPECT_EQ(Typed(), "ABCDEFGHIJK");
    Type("Z");  // the twelfth character
    EXPECT_EQ(Typed(), "ABCDEFGHIJK");
    // The code outlives the popup.
    Popups().ClosePopupIfAlive(POPUP::LOAD);
    H().step();
    Show(POPUP::LOAD);
    EXPECT_EQ(Typed(), "ABCDEFGHIJK");
    Type("#");
    EXPECT_EQ(Typed(), "");
}

TEST_F(TransferPopupsTest, ShortCodesAreNeverSentAndEightCharactersAre)
{
    Show(POPUP::LOAD);
    // Seven characters, one below the minimum, so the click ends in a message and no request
    // reaches the transport.
    Type("ABCDEFG");
    ASSERT_TRUE(H().click(LoadPath("BtnLoad")));
    H().step();
    EXPECT_EQ(Message(), static_cast<int>(DESC::TOO_SHORT_LOAD_CODE));
    EXPECT_TRUE(transport->Requests().empty());
    CloseMessage();

    // The refusal leaves the typed code alone, so one more key makes the eight characters that may
    // be sent.
    Type("H");
    transport->QueueReply(R"({"method":"load","result":0,"errorCode":"not_exist_code"})");
    ASSERT_TRUE(H().click(LoadPath("BtnLoad")));
    // The button is off from the click until the reply is handled in Settle, which keeps a second
    // click from sending the code twice.
    EXPECT_FALSE(H().interactable(LoadPath("BtnLoad")));
    ASSERT_EQ(transport->Requests().size(), 1u);
    EXPECT_EQ(transport->Requests()[0].function, "zaff_saveload");
    const auto req = LastRequest();
    EXPECT_EQ(req["method"], "load");
    EXPECT_EQ(req["code"], "ABCDEFGH");
    EXPECT_EQ(req["did"], H().app().application().device_id());
    EXPECT_EQ(req["pre_check"], 1);
    EXPECT_EQ(req["dmodel"], "Pixel Test");
    // The request identifies the device through "did" and carries no user id, unlike the upload,
    // which sends "uid".
    EXPECT_FALSE(req.contains("uid"));
    Settle();
    EXPECT_TRUE(H().interactable(LoadPath("BtnLoad")));
}

TEST_F(TransferPopupsTest, LoadRefusalsShowTheirMessages)
{
    // The same error can differ by method: "code_used" has its own message for "load" but falls
    // back to ERROR_LOAD_CODE for "load_rebirth". An unlisted or empty error code gets that
    // fallback too.
    const struct {
        const char* method;
        const char* error;
        DESC message;
    } cases[] = {
        {"load", "not_exist_code", DESC::NOT_EXIST_CODE},
        {"load", "code_used", DESC::ALREADY_USED_CODE},
        {"load", "code_expired", DESC::ERROR_LOAD_CODE},
        {"load", "", DESC::ERROR_LOAD_CODE},
        {"load_rebirth", "not_exist_code", DESC::NOT_EXIST_CODE},
        {"load_rebirth", "code_used", DESC::ERROR_LOAD_CODE},
    };
    const std::string local = GoodSave();
    Show(POPUP::LOAD);
    Type("ABCDEFGHJ");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.error);
        // The reply is queued before the call because the call sends the request. Calling the API
        // directly lets both methods be tried without switching the popup's mode.
        transport->QueueReply(std::string(R"({"result":0,"method":")") + c.method + R"(","errorCode":")" + c.error + "\"}");
        if (std::string(c.method) == "load")
            Api().CallLoad("ABCDEFGHJ");
        else
            Api().CallLoadRebirth("ABCDEFGHJ");
        Settle();
        EXPECT_EQ(Message(), static_cast<int>(c.message));
        CloseMessage();
    }
    // Checked once after the whole table: no refusal may have touched the stored save or turned
    // saving off.
    EXPECT_EQ(Prefs().get_string("dat100"), local);
    EXPECT_FALSE(User().IsDisableSaveData());
}

TEST_F(TransferPopupsTest, ARebirthCodeSwitchesModesUntilThePopupIsShownAgain)
{
    Show(POPUP::LOAD);
    EXPECT_EQ(H().text(LoadPath("Title")), "Load Game Data");
    Type("ABCDEFGHJ");
    // The result is 1, yet this reply is not taken over as a save: the popup changes mode and
    // saving stays enabled.
    transport->QueueReply(R"({"method":"load","result":1,"bfbca695":1,"data":"AAAA"})");
    ASSERT_TRUE(H().click(LoadPath("BtnLoad")));
    Settle();
    EXPECT_TRUE(LoadScreen()->IsRebirthMode());
    EXPECT_FALSE(H().active(LoadPath("BtnLoad")));
    EXPECT_TRUE(H().active(LoadPath("BtnLoadRebirth")));
    EXPECT_EQ(H().text(LoadPath("Title")), "Load Rebirth Data");
    EXPECT_EQ(*H().color(LoadPath("Title")), (engine::Color{0.0f, 1.0f, 0.0f, 1.0f}));
    // Both the label and the shared code buffer are emptied, so the rebirth code has to be typed
    // afresh and the first code cannot be sent again by accident.
    EXPECT_EQ(Typed(), "");
    EXPECT_EQ(ZUTransferCodeBuffer::Current().Load_GetCurrLoadCodeText(), "");
    EXPECT_FALSE(User().IsDisableSaveData());

    Type("REBIRTH01");
    transport->QueueReply(R"({"method":"load_rebirth","result":0,"errorCode":"not_exist_code"})");
    ASSERT_TRUE(H().click(LoadPath("BtnLoadRebirth")));
    EXPECT_EQ(LastRequest()["method"], "load_rebirth");
    EXPECT_EQ(LastRequest()["code"], "REBIRTH01");
    Settle();
    CloseMessage();

    // The mode belongs to one showing of the popup. Closing and showing it again brings back the
    // ordinary button and the white title, whereas the typed code would survive.
    Popups().ClosePopupIfAlive(POPUP::LOAD);
    H().step();
    Show(POPUP::LOAD);
    EXPECT_FALSE(LoadScreen()->IsRebirthMode());
    EXPECT_TRUE(H().active(LoadPath("BtnLoad")));
    EXPECT_FALSE(H().active(LoadPath("BtnLoadRebirth")));
    EXPECT_EQ(*H().color(LoadPath("Title")), engine::Color::white());
}

TEST_F(TransferPopupsTest, AnOrdinaryLoadTakesOverThenSpendsTheCode)
{
    // The order matters: the save with stage 321 is built first, then one with stage 5 is stored
    // locally. The stored text can then equal the download only if the load replaced it.
    User().SetScore_maxStage(321);
    const std::string downloaded = GoodSave();
    User().SetScore_maxStage(5);
    bool ok = false;
    SAVELOAD_100::SaveUserData(ok, false);
    ASSERT_TRUE(ok);
    // Starting from 0 makes the later 100 proof that the load wrote the version from the reply.
    Prefs().set_int("imtmp_0", 0);

    Show(POPUP::LOAD);
    Type("ABCDEFGHJ");
    transport->QueueReply(R"({"method":"load","result":1,"code":"ABCDEFGHJ","ver":100,"data":")" + downloaded + "\"}");
    // Answers the second request, which the client sends by itself once the save has been taken
    // over.
    transport->QueueReply(R"({"method":"load_used","result":1})");
    ASSERT_TRUE(H().click(LoadPath("BtnLoad")));
    // Stops as soon as "load_used" goes out, because the state in between is what matters here:
    // the save is already stored, saving is off, the popup cannot be closed and the wait message
    // is up.
    H().run_until([&] { return transport->Requests().size() == 2; });
    EXPECT_EQ(Prefs().get_string("dat100"), downloaded);
    EXPECT_EQ(Prefs().get_int("imtmp_0", -1), 100);
    EXPECT_TRUE(User().IsDisableSaveData());
    EXPECT_FALSE(H().interactable(LoadPath("BtnClose")));
    EXPECT_EQ(Message(), static_cast<int>(DESC::WAIT_FOR_OVERWRITE_DATA));
    EXPECT_EQ(LastRequest()["method"], "load_used");
    EXPECT_EQ(LastRequest()["code"], "ABCDEFGHJ");
    // The code and the save stay out of the log.
    EXPECT_FALSE(H().log_contains("ABCDEFGHJ"));
    // Searching for the first 40 characters also catches a log line that prints a shortened save.
    EXPECT_FALSE(H().log_contains(downloaded.substr(0, 40)));
    EXPECT_TRUE(H().log_contains(" ver : 100"));

    Settle();
    EXPECT_TRUE(Shown(POPUP::LOAD_COMPLETE));
    // The running game still holds its old state. If SaveMB were allowed to write now, it would
    // replace the downloaded save with that state.
    User().SetScore_maxStage(6);
    EXPECT_FALSE(User().SaveMB());
    EXPECT_EQ(Prefs().get_string("dat100"), downloaded);
}

TEST_F(TransferPopupsTest, ARebirthSaveIsTakenOverWithoutSpendingAndAnOldVersionIsMarked)
{
    const std::string downloaded = GoodSave();
    Show(POPUP::LOAD);
    Type("ABCDEFGHJ");
    // Differs from the ordinary load in two ways: the method is "load_rebirth", after which no
    // "load_used" follows, and "ver" is 99, for which the marker ends at 0 instead of 100.
    transport->QueueReply(R"({"method":"load_rebirth","result":1,"code":"ABCDEFGHJ","ver":99,"data":")" + downloaded + "\"}");
    Api().CallLoadRebirth("ABCDEFGHJ");
    Settle();
    EXPECT_EQ(transport->Requests().size(), 1u);
    EXPECT_EQ(Prefs().get_string("dat100"), downloaded);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Prefs().get_int("imtmp_0", -1), 0);
    EXPECT_TRUE(User().IsDisableSaveData());
    EXPECT_TRUE(Shown(POPUP::LOAD_COMPLETE));
}

TEST_F(TransferPopupsTest, ADownloadThatFailsTheSaveChecksReplacesNothing)
{
    const std::string local = GoodSave();
    bool ok = false;
    SAVELOAD_100::SaveUserData(ok, false);
    std::string flipped = local;
    flipped[10] = flipped[10] == 'A' ? 'B' : 'A';
    // Each entry fails differently: no data, text that is not Base64, valid Base64 that holds no
    // save, and a real save cut in half.
    const std::string bad[] = {"", "not base64!", "AAAAAAAA", local.substr(0, local.size() / 2)};
    Show(POPUP::LOAD);
    Type("ABCDEFGHJ");
    for (const std::string& data : bad) {
        SCOPED_TRACE(data.substr(0, 20));
        transport->QueueReply(R"({"method":"load","result":1,"code":"ABCDEFGHJ","ver":100,"data":")" + data + "\"}");
        Api().CallLoad("ABCDEFGHJ");
        Settle();
        EXPECT_EQ(Message(), static_cast<int>(DESC::ERROR_LOAD_CODE));
        CloseMessage();
        // A rejected download must leave the player able to carry on: the old save in place,
        // saving enabled and the close button working.
        EXPECT_EQ(Prefs().get_string("dat100"), local);
        EXPECT_FALSE(User().IsDisableSaveData());
        EXPECT_TRUE(H().interactable(LoadPath("BtnClose")));
    }
    EXPECT_EQ(transport->Requests().size(), std::size(bad));  // no "load_used"
}

TEST_F(TransferPopupsTest, ALoadDroppedWhileAnotherRequestIsAwaitedSaysSoAndStaysUsable)
{
    Show(POPUP::LOAD);
    Type("ABCDEFGHJ");
    ASSERT_TRUE(Api().CallStartStart());  // no scripted reply: stays awaited
    ASSERT_TRUE(H().click(LoadPath("BtnLoad")));
    // The one request is CallStartStart; the load was dropped, not queued behind it.
    EXPECT_EQ(transport->Requests().size(), 1u);
    // A dropped load gets no reply that could turn the button back on, so it must not stay off.
    EXPECT_TRUE(H().interactable(LoadPath("BtnLoad")));
    H().step();
    EXPECT_EQ(Message(), static_cast<int>(DESC::ERROR_LOAD_CODE));
}

TEST_F(TransferPopupsTest, UploadWaitsForPreSaveThenShowsTheCodeAgainOnReopening)
{
    AllowSaving();
    Show(POPUP::SAVE);
    // The upload takes two steps: the click sends "pre_save", and the save itself goes out after
    // this reply. A successful "save" answers with result 2, not 1.
    transport->QueueReply(R"({"method":"pre_save","result":1,"server_dia":0,"pre_save":1})");
    transport->QueueReply(R"({"method":"save","result":2,"code":"CODE12345"})");
    ASSERT_TRUE(H().click(SavePath("BtnConfirm")));
    ASSERT_EQ(transport->Requests().size(), 1u);
    EXPECT_EQ(LastRequest()["method"], "pre_save");
    EXPECT_EQ(LastRequest()["use_dia"], 0);
    H().run_until([&] { return transport->Requests().size() == 2; });
    const auto save = LastRequest();
    EXPECT_EQ(save["method"], "save");
    EXPECT_EQ(save["ver"], 100);
    // The uploaded text has to pass the save checks, or the code handed to the player would lead
    // to a save that cannot be loaded.
    EXPECT_TRUE(SAVELOAD_100::Verify(save["data"].get<std::string>()).ok);
    EXPECT_EQ(save["uid"], User().GetUserId());
    EXPECT_FALSE(H().interactable(SavePath("BtnConfirm")));
    Settle();
    EXPECT_EQ(H().text(SavePath("Code")), "CODE12345");
    EXPECT_EQ(User().GetTmpCode(), "CODE12345");

    engine::Text* code = H().get<engine::Text>(SavePath("Code"));
    ASSERT_NE(code, nullptr);
    Popups().ClosePopupIfAlive(POPUP::SAVE);
    H().step();
    // Blanking the label while the popup is closed proves that showing it writes the kept code
    // again. This relies on the popup object outliving its closing.
    code->set_text("");
    Show(POPUP::SAVE);
    EXPECT_EQ(H().text(SavePath("Code")), "CODE12345");
    EXPECT_TRUE(H().interactable(SavePath("BtnConfirm")));
}

TEST_F(TransferPopupsTest, UploadRefusalsShowTheirMessageAndKeepTheButtonOff)
{
    // Only "wrong_data" has a message of its own in this table; another error code, or none at
    // all, gives SAVE_ERROR_1.
    const struct {
        const char* reply;
        DESC message;
    } cases[] = {
        {R"({"method":"save","result":0,"errorCode":"wrong_data"})", DESC::SAVE_ERROR_0},
        {R"({"method":"save","result":0,"errorCode":"too_big"})", DESC::SAVE_ERROR_1},
        {R"({"method":"save","result":0})", DESC::SAVE_ERROR_1},
    };
    AllowSaving();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        // Each round needs a fresh showing, since a refusal leaves the confirm button off and
        // reopening turns it on again.
        Show(POPUP::SAVE);
        transport->QueueReply(R"({"method":"pre_save","result":1,"server_dia":0,"pre_save":1})");
        transport->QueueReply(c.reply);
        ASSERT_TRUE(H().click(SavePath("BtnConfirm")));
        Settle();
        EXPECT_EQ(Message(), static_cast<int>(c.message));
        EXPECT_FALSE(H().interactable(SavePath("BtnConfirm")));
        EXPECT_EQ(User().GetTmpCode(), "");
        CloseMessage();
        Popups().ClosePopupIfAlive(POPUP::SAVE);
        H().step();
    }
}

TEST_F(TransferPopupsTest, NoSaveIsBuiltOrSentWhenSavingIsNotAllowedYet)
{
    // Without the battle controller's state the writer refuses.
    Show(POPUP::SAVE);
    transport->QueueReply(R"({"method":"pre_save","result":1,"server_dia":0,"pre_save":1})");
    ASSERT_TRUE(H().click(SavePath("BtnConfirm")));
    Settle();
    EXPECT_EQ(Message(), static_cast<int>(DESC::FAIL_SAVE));
    // The one request is "pre_save", which goes out before the save is built; the failure shows up
    // after its reply and stops the upload there.
    EXPECT_EQ(transport->Requests().size(), 1u);
}

TEST_F(TransferPopupsTest, PreSaveWithoutItsKeyNotifiesNothing)
{
    AllowSaving();
    Show(POPUP::SAVE);
    // The usual reply without its "pre_save" key. A result of 1 alone does not start the upload,
    // and the player sees no message.
    transport->QueueReply(R"({"method":"pre_save","result":1,"server_dia":0})");
    ASSERT_TRUE(H().click(SavePath("BtnConfirm")));
    Settle();
    EXPECT_EQ(transport->Requests().size(), 1u);
    EXPECT_EQ(Message(), -1);
}

TEST_F(TransferPopupsTest, AnAcceptedRebirthGrantsTheMedalsAndClosesThePopup)
{
    User().SetArchievement_totalMedal(50);
    // The balance is read beforehand so that the grant can be checked as a difference; the
    // lifetime total is set to 50 and must reach 350.
    const double medals = User().GetToken(TOKEN::MEDAL).GetDouble();
    Show(POPUP::REBIRTH);
    transport->QueueReply(R"({"method":"start_rebirth","result":1,"server_dia":120,"reward":300})");
    Api().CallStartRebirth(40, 300, true, 0, 0, 0, "DATA");
    const auto req = LastRequest();
    // The double reward costs 500 diamonds. Without it, as in the second call below, the request
    // leaves "use_dia" out altogether.
    EXPECT_EQ(req["use_dia"], 500);
    EXPECT_EQ(req["isDouble"], true);
    EXPECT_EQ(req["stage"], 40);
    EXPECT_EQ(req["ver"], 100);
    Settle();
    // Diamonds end at the server's figure of 120, while medals are added to what the player had.
    EXPECT_EQ(User().GetToken(TOKEN::DIAMOND).GetDouble(), 120.0);
    EXPECT_EQ(User().GetToken(TOKEN::MEDAL).GetDouble(), medals + 300.0);
    EXPECT_EQ(User().GetArchievement_totalMedal(), 350);
    EXPECT_EQ(User().GetRebirthMedals_ForLogTemp(), 300);
    EXPECT_FALSE(Shown(POPUP::REBIRTH));

    // Refused: nothing changes, the popup stays.
    Show(POPUP::REBIRTH);
    transport->QueueReply(R"({"method":"start_rebirth","result":777,"server_dia":10,"reward":300})");
    Api().CallStartRebirth(40, 300, false, 0, 0, 0, "DATA");
    EXPECT_FALSE(LastRequest().contains("use_dia"));
    Settle();
    EXPECT_EQ(User().GetToken(TOKEN::MEDAL).GetDouble(), medals + 300.0);
    EXPECT_TRUE(Shown(POPUP::REBIRTH));
}

} // namespace
} // namespace options_test
