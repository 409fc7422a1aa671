/*
 * Shows the mail controller's list and starts fetches and takes through ZULambdaAPI. The popup
 * holds no mail itself: the row count, the cells, the empty text and the take-all button are
 * worked out from ZUMailController when needed, and a missing controller counts as an empty list.
 * Finished requests come back through NotifyReq, which reloads the table after a fetch and redraws
 * only the visible cells after a take.
 */
#include "server/screens/PopupMailBox.h"

#include <spdlog/spdlog.h>

#include "engine/App.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/ResourceRegistry.h"
#include "server/ZULambdaAPI.h"
#include "server/ZUMailController.h"
#include "server/screens/CellMail.h"

namespace {
// Gives 0 when the notification has no "req" entry.
int ReqOf(const engine::Value& dict)
{
    for (const auto& [key, value] : dict.as_map())
        if (key == "req")
            return value.as_int();
    return 0;
}
} // namespace

void PopupMailBox::GoActive()
{
    ZULambdaAPI* api = ZULambdaAPI::Instance();
    ZUMailController* mail = ZUMailController::Find();
    if (engine::TableView* table = m_tableView.get())
        table->set_data_source(this);
    // A list that is already loaded is drawn at once, without waiting for the fetch that may
    // follow.
    if (mail && mail->IsLoadedMail()) {
        if (engine::TableView* table = m_tableView.get())
            table->reload();
        ShowNoneMail();
    }
    // The list shown at once is the copy; a copy from a while ago is fetched
    // again, so mail sent during play shows without a restart.
    if (api && (!mail || mail->IsStaleMail())) {
        api->CallStartGetMail();
        api->RegistNotifyRequest(ZU_REQUEST::GET_MAIL, &game_object());
    }
    if (engine::Button* all = _btnGetAll.get()) {
        // Clearing first keeps one handler per button however often the popup opens; a second one
        // would run ClickGetAll twice per click.
        all->on_click.remove_all();
        all->on_click.add([this] { ClickGetAll(); }, this);
        all->set_interactable(mail && mail->CountUntaken() > 0);
    }
    // Takes are listened for on each opening, whether or not a fetch was needed.
    if (api)
        api->RegistNotifyRequest(ZU_REQUEST::TAKE_MAIL, &game_object());
}

void PopupMailBox::RefreshMsg()
{
    if (ZULambdaAPI* api = ZULambdaAPI::Instance()) {
        api->CallStartGetMail();
        api->RegistNotifyRequest(ZU_REQUEST::GET_MAIL, &game_object());
    }
}

void PopupMailBox::ClickGetAll()
{
    const ZUMailController* mail = ZUMailController::Find();
    if (!mail || mail->Mails().empty())
        return;
    std::vector<std::string> ids;
    for (const ZUMail& m : mail->Mails())
        ids.push_back(m._mailId);
    if (ZULambdaAPI* api = ZULambdaAPI::Instance())
        api->CallStartTakeMail(ids);
    // Disabled right after sending so that a second click cannot send the same ids again. The next
    // GET_MAIL answer or the next opening decides its state anew.
    if (engine::Button* all = _btnGetAll.get())
        all->set_interactable(false);
}

void PopupMailBox::ShowNoneMail()
{
    const ZUMailController* mail = ZUMailController::Find();
    if (engine::Text* none = _tNoneMail.get())
        none->game_object().set_active(!mail || mail->Mails().empty());
}

void PopupMailBox::NotifyReq(const engine::Value& dict)
{
    switch (static_cast<ZU_REQUEST>(ReqOf(dict))) {
    case ZU_REQUEST::GET_MAIL:
        ShowNoneMail();
        if (engine::TableView* table = m_tableView.get())
            table->reload();
        // Opened before the list was loaded, the button was set against an
        // empty list; the fetched list decides now.
        if (engine::Button* all = _btnGetAll.get())
            if (const ZUMailController* mail = ZUMailController::Find())
                all->set_interactable(mail->CountUntaken() > 0);
        break;
    case ZU_REQUEST::TAKE_MAIL:
        // A take leaves the rows in place, so restyling the shown cells is enough; rows scrolled
        // in later are filled by cell_for_row.
        if (engine::TableView* table = m_tableView.get())
            for (int row : table->visible_rows())
                if (auto* cell = static_cast<CellMail*>(table->cell_at(row)))
                    cell->ResetDisplay();
        break;
    default:
        break;
    }
}

int PopupMailBox::rows(engine::TableView&)
{
    const ZUMailController* mail = ZUMailController::Find();
    return mail ? static_cast<int>(mail->Mails().size()) : 0;
}

float PopupMailBox::row_height(engine::TableView&, int)
{
    return static_cast<float>(engine::app().application().screen_width()) / ROW_HEIGHT_DIVISOR;
}

engine::TableCell* PopupMailBox::cell_for_row(engine::TableView& table, int row)
{
    const ZUMailController* mail = ZUMailController::Find();
    // The row is checked before a cell is dequeued, so a refused row does not use up a reusable
    // cell.
    if (!mail || row < 0 || static_cast<size_t>(row) >= mail->Mails().size())
        return nullptr;
    auto* cell = static_cast<CellMail*>(table.dequeue(CellMail::REUSE_ID));
    if (!cell) {
        engine::GameObject* made = engine::app().resources().instantiate(CELL_RESOURCE);
        cell = made ? made->get<CellMail>() : nullptr;
        if (!cell)
            return nullptr;
        cell->set_reuse_id(CellMail::REUSE_ID);
    }
    // The cell is handed a pointer to the list element, which must not be used once the
    // controller's list is replaced; the reload on GET_MAIL binds the cells again.
    cell->Reset(&mail->Mails()[static_cast<size_t>(row)]);
    return cell;
}

void PopupMailBox::visibility_changed(engine::TableView&, int row, bool visible)
{
    spdlog::debug("Row {} visibility changed to {}", row, visible);
}

const engine::MethodTable* PopupMailBox::method_table() const
{
    // Built once, on the first call, and chained to the base table; the entry makes NotifyReq
    // reachable by its name.
    static const engine::MethodTable table(Component::method_table(), {{"NotifyReq", &PopupMailBox::NotifyReq}});
    return &table;
}
