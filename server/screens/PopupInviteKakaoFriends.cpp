/*
 * Lists friends to invite from what the messenger client delivers, and remembers sent invitations
 * as expiry times in the preferences. Opening the popup attaches it as the table's data source and
 * requests the list; the answer rebuilds _kakaos, which the row methods read by index. A sent
 * invitation updates both the stored mark and the friend's record in _kakaos, then reloads the
 * table, so the current rows and later deliveries agree.
 */
#include "server/screens/PopupInviteKakaoFriends.h"

#include <array>
#include <charconv>

#include <spdlog/spdlog.h>

#include "data/Formula.h"
#include "engine/App.h"
#include "engine/Application.h"
#include "engine/Preferences.h"
#include "engine/Objects.h"
#include "engine/ResourceRegistry.h"
#include "server/ZUKakaoClient.h"
#include "server/screens/CellInviteKakaoFriend.h"
#include "state/ZULocalUser.h"

namespace {
constexpr std::array<const char*, 6> kKeys = {"name", "id", "profile_url", "os", "isAllowedMsg", "uuid"};

bool HasAllKeys(const engine::Value& entry)
{
    if (entry.kind() != engine::Value::Kind::Map)
        return false;
    for (const char* key : kKeys)
        if (!entry.has(key))
            return false;
    return true;
}

// Text that does not start with a number, or one too large for 64 bits, leaves the id at 0; "12ab"
// gives 12.
int64_t ReadId(const std::string& text)
{
    int64_t id = 0;
    std::from_chars(text.data(), text.data() + text.size(), id);
    return id;
}
} // namespace

int PopupInviteKakaoFriends::Now() { return static_cast<int>(Formula::GetUnixTimeStampUTC()); }

void PopupInviteKakaoFriends::GoActive()
{
    // Only the first opening empties the list; later ones keep showing the previous delivery until
    // the new answer replaces it.
    if (!isLoaded) {
        _kakaos.clear();
        SetGuide(TEXT_CONNECTING);
        isLoaded = true;
    } else {
        SetGuide(_kakaos.empty() ? TEXT_NO_FRIENDS : "");
    }
    if (m_tableView)
        m_tableView->set_data_source(this);
    // The messenger answers with the current friends on a later frame.
    if (ZUKakaoClient* client = engine::find_first<ZUKakaoClient>())
        client->RequestInvitableFriends(*this);
}

void PopupInviteKakaoFriends::ResponseFromKakao_InvitableFriends(const engine::Value& obj)
{
    if (obj.kind() != engine::Value::Kind::List)
        return;
    _kakaos.clear();
    // One clock reading serves the whole list, so each friend is judged against the same second.
    const int now = Now();
    engine::Preferences& prefs = engine::app().prefs();
    for (const engine::Value& entry : obj.as_list()) {
        if (!HasAllKeys(entry))
            return;
        auto kakaoFriend = std::make_shared<ZUKakaoFriend>(ReadId(entry["id"].as_text()), entry["name"].as_text(), 0,
                                                           0, entry["profile_url"].as_text(), entry["os"].as_text(),
                                                           entry["isAllowedMsg"].as_text());
        kakaoFriend->_kakaoUUID = entry["uuid"].as_text();
        // A friend without a mark reads as 0, which is below the present time and so counts as not
        // invited. With a mark of 1002678400 the friend is still invited at 1002678399 and free
        // again at 1002678400.
        const int mark = prefs.get_int(kakaoFriend->_kakaoUUID, 0);
        if (now < mark) {
            kakaoFriend->_isInvited = mark != 0 ? 1 : 0;
            kakaoFriend->_timeInvited = mark;
        } else {
            // A lapsed mark (one that ends exactly now included) is gone.
            prefs.delete_key(kakaoFriend->_kakaoUUID);
            kakaoFriend->_isInvited = 0;
            kakaoFriend->_timeInvited = 0;
        }
        _kakaos.push_back(std::move(kakaoFriend));
    }
    Reload();
    SetGuide(_kakaos.empty() ? TEXT_NO_FRIENDS : "");
}

void PopupInviteKakaoFriends::DoneInviteFriend(const std::string& uuid)
{
    for (const auto& kakaoFriend : _kakaos) {
        if (kakaoFriend->_kakaoUUID != uuid)
            continue;
        // The end of the period is stored, not its start: an invitation at 1000000000 gets the
        // mark 1002678400. A uuid that is not in the list never gets here, so nothing is stored
        // for it.
        const int mark = Now() + DURATION_INVITE;
        engine::Preferences& prefs = engine::app().prefs();
        prefs.set_int(uuid, mark);
        prefs.flush();
        // The record in the list changes too, so the reload shows the friend as invited without a
        // new delivery.
        kakaoFriend->_isInvited = 1;
        kakaoFriend->_timeInvited = mark;
        Reload();
        return;
    }
}

float PopupInviteKakaoFriends::row_height(engine::TableView&, int)
{
    // Rows scale with the screen: a width of 1420 gives a height of 200.
    return static_cast<float>(engine::app().application().screen_width()) / ROW_HEIGHT_DIVISOR;
}

engine::TableCell* PopupInviteKakaoFriends::cell_for_row(engine::TableView& table, int row)
{
    // The unchecked cast relies on this reuse id being given to CellInviteKakaoFriend cells only.
    auto* cell = static_cast<CellInviteKakaoFriend*>(table.dequeue(CellInviteKakaoFriend::REUSE_ID));
    if (!cell) {
        engine::GameObject* made = engine::app().resources().instantiate(CELL_RESOURCE);
        cell = made ? made->get<CellInviteKakaoFriend>() : nullptr;
        if (!cell)
            return nullptr;
        // The id lets a later dequeue find this cell instead of instantiating another.
        cell->set_reuse_id(CellInviteKakaoFriend::REUSE_ID);
    }
    if (row >= 0 && row < static_cast<int>(_kakaos.size()))
        cell->Reset(_kakaos[static_cast<size_t>(row)]);
    return cell;
}

void PopupInviteKakaoFriends::visibility_changed(engine::TableView&, int row, bool visible)
{
    spdlog::debug("Row {} visibility changed to {}", row, visible);
}

void PopupInviteKakaoFriends::Reload()
{
    if (m_tableView)
        m_tableView->reload();
}

void PopupInviteKakaoFriends::SetGuide(const char* text)
{
    if (_tGuide)
        _tGuide->set_text(text);
}
