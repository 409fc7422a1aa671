/*
 * Turns a JSON text into a login, a friend list and an invitation outcome, then answers
 * invitations from that state alone. Parsing fills a fresh client, so a text that does not parse
 * leaves no half-filled one behind. SendInvite settles the outcome at once and delivers it later
 * through ServiceDelay; the queued callback holds copies and no pointer to the client.
 */
#include "platform/KakaoClient.h"

#include <spdlog/spdlog.h>

#include "engine/FileUtil.h"
#include "engine/Json.h"
#include "platform/ServiceDelay.h"

namespace platform {

namespace {
constexpr size_t MAX_FRIENDS = 500;
} // namespace

KakaoClient KakaoClient::FromFile(const std::filesystem::path& file)
{
    const auto text = engine::read_file(file);
    if (!text)
        return {};
    auto client = FromText(*text);
    if (!client) {
        spdlog::warn("kakao: {} does not read; nobody is logged in", file.filename().string());
        return {};
    }
    return std::move(*client);
}

std::optional<KakaoClient> KakaoClient::FromText(const std::string& text)
{
    namespace json = engine::json;
    auto root = json::parse(text);
    if (!root || !root->is_object())
        return std::nullopt;
    KakaoClient client;
    const json::Json user = json::get_object(*root, "user");
    client.m_userId = json::get_text(user, "id");
    client.m_userName = json::get_text(user, "name");
    for (const json::Json& f : json::get_array(*root, "friends")) {
        // The cap counts accepted friends: entries dropped for being no object or for lacking a
        // uuid use up none of the 500.
        if (!f.is_object() || client.m_friends.size() >= MAX_FRIENDS)
            continue;
        KakaoFriendInfo info;
        info.id = json::get_text(f, "id");
        info.name = json::get_text(f, "name");
        info.uuid = json::get_text(f, "uuid");
        info.profileUrl = json::get_text(f, "profile_url");
        info.os = json::get_text(f, "os");
        info.allowedMsg = json::get_bool(f, "allowed_msg");
        // SendInvite addresses a friend by uuid, so one without it could not be invited.
        if (info.uuid.empty())
            continue;
        client.m_friends.push_back(std::move(info));
    }
    // An absent key keeps the default "success". A present one replaces it, even with an empty
    // text, which then fails with an empty detail.
    if (json::has(*root, "invite_outcome"))
        client.m_inviteOutcome = json::get_text(*root, "invite_outcome");
    return client;
}

void KakaoClient::SendInvite(const std::string& uuid, InviteDone done)
{
    KakaoInviteOutcome outcome = KakaoInviteOutcome::FAILED;
    std::string detail;
    if (!IsLoggedIn()) {
        detail = "not logged in";
    } else {
        // Recorded before the outcome is chosen, so SentInvites also holds refused invitations,
        // but none tried without a login.
        m_sentInvites.push_back(uuid);
        if (m_inviteOutcome == "success")
            outcome = KakaoInviteOutcome::SUCCESS;
        else if (m_inviteOutcome == "already_sent")
            outcome = KakaoInviteOutcome::ALREADY_SENT;
        else if (m_inviteOutcome == "daily_limit")
            outcome = KakaoInviteOutcome::DAILY_LIMIT;
        else
            detail = m_inviteOutcome;
    }
    // The outcome is already fixed here: a SetInviteOutcome or Logout before the callback runs
    // does not change it.
    ServiceDelay::After(0.0, [done = std::move(done), outcome, detail] {
        if (done)
            done(outcome, detail);
    });
}

void KakaoClient::Logout()
{
    // Clearing the id is what turns IsLoggedIn false. Sent invitations and the configured outcome
    // survive a logout.
    m_userId.clear();
    m_userName.clear();
    m_friends.clear();
}

} // namespace platform
