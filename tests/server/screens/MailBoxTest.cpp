// The mailbox popup and its rows.
#include "server/MailCouponFixture.h"

#include "engine/ui/TableCell.h"
#include "engine/ui/TableView.h"
#include "server/ZUMailController.h"
#include "server/screens/CellMail.h"

namespace server_testing {
namespace {

// Opens the mailbox on scripted mail lists and checks the rows, the requests and the buttons that
// follow. Mail "a" carries two rewards and mail "b" none, so one list covers both shown and hidden
// reward groups. Opening and taking each send a request, so a reply is queued before the action
// that needs it, and Settle() then brings its effects to the rows.
constexpr const char* TWO_MAILS =
    R"({"method":"start_get_msg","result":1,"msgs":[)"
    R"({"msgid":"a","title":"Hi <b>","txt":"First","r0_token":2,"r0_value":50,"r1_token":0,"r1_value":1000,"ctime":1},)"
    R"({"msgid":"b","title":"Two","txt":"Second","r0_token":0,"r0_value":0,"r1_token":-1,"r1_value":0,"ctime":2}]})";

class MailBoxTest : public MailCouponFixture {
protected:
    std::string P(const std::string& child) { return PathOf(POPUP::MAIL, "Panel/" + child); }
    // The rows' cells share one name, so they are reached through the table.
    CellMail& Cell(int row)
    {
        auto* table = H().get<engine::TableView>(P("TableView"));
        auto* cell = table ? static_cast<CellMail*>(table->cell_at(row)) : nullptr;
        EXPECT_NE(cell, nullptr) << row;
        // Gives the function something valid to refer to when the row has no cell. The failure is
        // already noted, and the helpers below check the pointers they read from it.
        static CellMail none;
        return cell ? *cell : none;
    }
    bool GroupShown(int row, int reward)
    {
        CellMail& c = Cell(row);
        engine::GameObject* g = reward == 0 ? c._goToken0.get() : c._goToken1.get();
        return g && g->active_self();
    }
    // False for a greyed button and also for a row that has no cell.
    bool CanTake(int row) { return Cell(row)._btnGet && Cell(row)._btnGet->interactable(); }
    void OpenWith(const char* reply)
    {
        // Opening an unloaded mailbox sends the request at once, so the reply has to be waiting
        // before Show().
        transport->QueueReply(reply);
        ASSERT_NE(Show(POPUP::MAIL), nullptr);
        Settle();
    }
};

TEST_F(MailBoxTest, OpeningUnloadedFetchesAndFillsOneRowPerMail)
{
    OpenWith(TWO_MAILS);
    ASSERT_EQ(CountRequests("get_msg"), 1u);
    EXPECT_EQ(H().visible_rows(P("TableView")), (std::vector<int>{0, 1}));
    EXPECT_FALSE(H().active(P("NoneMail")));
    // A zero-width space after the '<' keeps the title from being read as a tag. The literal is
    // split because the b would otherwise be taken as another hex digit of \x8B.
    EXPECT_EQ(Cell(0)._tTitle->text(), "Hi <\xE2\x80\x8B" "b>");
    EXPECT_EQ(Cell(0)._tVal0->text(), "50");
    EXPECT_EQ(Cell(0)._tVal1->text(), "1000");
    EXPECT_TRUE(GroupShown(0, 0));
    EXPECT_TRUE(GroupShown(0, 1));
    // No second reward, and a first reward of nothing: no reward groups.
    EXPECT_FALSE(GroupShown(1, 0));
    EXPECT_FALSE(GroupShown(1, 1));
    EXPECT_TRUE(H().interactable(P("BtnGetAll")));

    // Loaded now: opening again fetches nothing.
    Popups().ClosePopupIfAlive(POPUP::MAIL);
    H().step();
    Show(POPUP::MAIL);
    EXPECT_EQ(CountRequests("get_msg"), 1u);
    EXPECT_EQ(H().visible_rows(P("TableView")).size(), 2u);

    // A while later mail may have come (an administrator's, a league's): the
    // copy shows at once and the server is asked again.
    Popups().ClosePopupIfAlive(POPUP::MAIL);
    // One second past the limit, so the loaded copy counts as old.
    H().advance(ZUMailController::MAIL_STALE_SECONDS + 1.0);
    transport->QueueReply(TWO_MAILS);
    Show(POPUP::MAIL);
    // Checked without Settle(): the rows come from the copy already held while the new request is
    // still open.
    EXPECT_EQ(H().visible_rows(P("TableView")).size(), 2u);
    EXPECT_EQ(CountRequests("get_msg"), 2u);
}

TEST_F(MailBoxTest, AnEmptyMailboxShowsTheNoMailText)
{
    OpenWith(R"({"method":"start_get_msg","result":1,"msgs":[]})");
    EXPECT_TRUE(H().active(P("NoneMail")));
    EXPECT_EQ(H().text(P("NoneMail")), En("uiNoMail"));
    EXPECT_TRUE(H().visible_rows(P("TableView")).empty());
    EXPECT_FALSE(H().interactable(P("BtnGetAll")));
}

TEST_F(MailBoxTest, ARowTakesItsMailAndGreysItsButtonOnceTaken)
{
    OpenWith(TWO_MAILS);
    transport->QueueReply(R"({"method":"start_take_msg","result":1,"del_msgid_list":["b"]})");
    ASSERT_TRUE(Cell(1)._btnGet->click());
    // The request can be read right after the click, before its reply is handled.
    EXPECT_EQ(LastRequest()["msgids"], "b");
    Settle();
    EXPECT_FALSE(CanTake(1));
    EXPECT_TRUE(CanTake(0));
    // Taken mails stay listed until the next fetch.
    EXPECT_EQ(H().visible_rows(P("TableView")).size(), 2u);
}

TEST_F(MailBoxTest, TakeAllSendsEveryListedIdAndWaits)
{
    OpenWith(TWO_MAILS);
    // Mail "b" is taken alone first, so that take-all meets a list with one mail already taken.
    transport->QueueReply(R"({"method":"start_take_msg","result":1,"del_msgid_list":["b"]})");
    ASSERT_TRUE(Cell(1)._btnGet->click());
    Settle();
    transport->QueueReply(R"({"method":"start_take_msg","result":1,"del_msgid_list":["a"]})");
    // The first reward of "a" is 50 of token 2, which needs a request of its own after the mail is
    // taken.
    transport->QueueReply(R"({"method":"add_dia","result":1,"server_dia":150,"add_dia":50})");
    ASSERT_TRUE(H().click(P("BtnGetAll")));
    // The ids come from the listed rows, so "b" is sent again although it was taken before.
    EXPECT_EQ(LastRequest()["msgids"], "a,b");
    // The button is off while the answer is awaited, so a second click cannot send the list twice.
    EXPECT_FALSE(H().interactable(P("BtnGetAll")));
    Settle();
    EXPECT_FALSE(CanTake(0));
    EXPECT_EQ(CountRequests("add_dia"), 1u);
}

TEST_F(MailBoxTest, TheDetailShowsTheRowsTexts)
{
    OpenWith(TWO_MAILS);
    ASSERT_TRUE(Cell(0)._btnDetail->click());
    H().step();
    // The detail shows the title in the same escaped form as the row.
    EXPECT_EQ(H().text(PathOf(POPUP::MAIL_DEAIL, "Panel/Title")), "Hi <\xE2\x80\x8B" "b>");
    EXPECT_EQ(H().text(PathOf(POPUP::MAIL_DEAIL, "Panel/Desc")), "First");
}

} // namespace
} // namespace server_testing
