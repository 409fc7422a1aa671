// The nickname change: what is refused before sending, and the server's
// answers 103, 104 and success.
#include "shell/options/OptionsFixture.h"

#include "shell/options/ChangeName.h"

namespace options_test {
namespace {

// Drives the popup through its input field and button, with replies scripted on the transport. A
// reply must be queued before the confirm that sends the request, and Settle must run before the
// outcome is read.
class ChangeNameTest : public OptionsFixture {
protected:
    std::string Warning() { return H().text(PathOf(POPUP::CHANGE_NAME, "Panel/Warning")); }
    bool WarningShown() { return H().active(PathOf(POPUP::CHANGE_NAME, "Panel/Warning")); }
    // Returns void because the fatal assertions need it. When one fails it leaves this helper
    // only, and the calling test carries on.
    void TypeAndConfirm(const std::string& name)
    {
        engine::InputField* field = H().get<engine::InputField>(PathOf(POPUP::CHANGE_NAME, "Panel/InputName"));
        ASSERT_NE(field, nullptr);
        field->set_text(name);
        ASSERT_TRUE(H().click(PathOf(POPUP::CHANGE_NAME, "Panel/BtnConfirm"))) << H().last_error();
    }
    // The nickname is put into the JSON as it stands, so pass only names without quotes or
    // backslashes.
    std::string Reply(int result, const std::string& nickname)
    {
        return R"({"method":"change_name","result":)" + std::to_string(result) + R"(,"nickname":")" + nickname + "\"}";
    }
};

TEST_F(ChangeNameTest, NamesAreCheckedBeforeAnyRequest)
{
    // Length is counted in characters, not bytes: 16 letters pass and 17 do not, while the three
    // Korean characters pass at 9 bytes. The last four names are refused for their bytes: a
    // character that needs four bytes, an overlong form, an encoded surrogate and a sequence cut
    // off after two of its three bytes.
    const struct {
        const char* name;
        const char* warning;  // null: sent
    } cases[] = {
        {"a", "Names must be 2 to 16 characters long."},
        {"ab", nullptr},
        {"abcdefghijklmnop", nullptr},
        {"abcdefghijklmnopq", "Names must be 2 to 16 characters long."},
        {"김철수", nullptr},
        {"ab\xF0\x9F\x98\x80", "This name contains characters that cannot be used."},
        {"ab\xC0\xAF", "This name contains characters that cannot be used."},
        {"ab\xED\xA0\x80", "This name contains characters that cannot be used."},
        {"ab\xE2\x82", "This name contains characters that cannot be used."},
    };
    Show(POPUP::CHANGE_NAME);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Requests pile up over the whole loop, so each case compares with the count just before
        // it.
        const size_t before = transport->Requests().size();
        // A sent name is answered with 104, taken, which keeps the popup open for the next case.
        if (c.warning == nullptr)
            transport->QueueReply(Reply(104, "old"));
        TypeAndConfirm(c.name);
        if (c.warning) {
            EXPECT_EQ(transport->Requests().size(), before);
            EXPECT_TRUE(WarningShown());
            EXPECT_EQ(Warning(), c.warning);
        } else {
            ASSERT_EQ(transport->Requests().size(), before + 1);
            // Read before the reply is processed, so this shows that sending hides the warning
            // left by an earlier case.
            EXPECT_FALSE(WarningShown());
            const auto req = LastRequest();
            EXPECT_EQ(req["method"], "change_name");
            EXPECT_EQ(req["nickname"], c.name);
        }
        Settle();
    }
}

TEST_F(ChangeNameTest, ServerRefusalsKeepThePopupOpenWithTheirWarning)
{
    User().SetName("Old");
    // Codes 104 and 103 have their own texts. 0 and 777 stand for other failures and share the
    // text about characters that cannot be used.
    const struct {
        int code;
        const char* warning;
    } cases[] = {
        {104, "This name is already taken."},
        {103, "Names must be 2 to 16 characters long."},
        {0, "This name contains characters that cannot be used."},
        {777, "This name contains characters that cannot be used."},
    };
    Show(POPUP::CHANGE_NAME);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        transport->QueueReply(Reply(c.code, "Old"));
        TypeAndConfirm("Taken");
        Settle();
        EXPECT_TRUE(Shown(POPUP::CHANGE_NAME));
        EXPECT_EQ(Warning(), c.warning);
        // The name sent was "Taken", so a name stored before the server agreed would show up here.
        EXPECT_EQ(User().GetUserName(), "Old");
    }
}

TEST_F(ChangeNameTest, SuccessClosesThePopupAndRedrawsTheOpenPlayerInfo)
{
    User().SetName("Old");
    // The player info is opened first and stays open beneath the name popup, so its text must be
    // redrawn in place.
    Show(POPUP::OPTION_INFO);
    Show(POPUP::CHANGE_NAME);
    // A refusal comes first, so the success below also shows that the same popup can send again
    // after a failed try.
    transport->QueueReply(Reply(104, "Old"));
    TypeAndConfirm("NewName");
    Settle();
    ASSERT_TRUE(Shown(POPUP::CHANGE_NAME));

    transport->QueueReply(Reply(1, "NewName"));
    TypeAndConfirm("NewName");
    Settle();
    EXPECT_FALSE(Shown(POPUP::CHANGE_NAME));
    EXPECT_EQ(User().GetUserName(), "NewName");
    // The name is checked in the player and in the open info popup, because the one could change
    // without the other.
    EXPECT_EQ(H().text(PathOf(POPUP::OPTION_INFO, "Panel/Name")), "Name: <color=#ffffff>NewName</color>");
}

TEST_F(ChangeNameTest, ReopeningRegistersOnceAndHidesTheOldWarning)
{
    Show(POPUP::CHANGE_NAME);
    // One letter is too short, which raises a warning without a request, so no reply has to be
    // queued.
    TypeAndConfirm("a");
    EXPECT_TRUE(WarningShown());
    Popups().ClosePopupIfAlive(POPUP::CHANGE_NAME);
    H().step();
    Show(POPUP::CHANGE_NAME);
    EXPECT_FALSE(WarningShown());
    // The popup has been opened twice. A count of 2 would mean that the first opening left its
    // receiver behind and one answer would be handled twice.
    EXPECT_EQ(Api().CountNotifyReceivers(ZU_REQUEST::CHANGE_NAME), 1u);
}

} // namespace
} // namespace options_test
