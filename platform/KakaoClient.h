#pragma once
// The KakaoTalk client stand-in. Who is logged in, the invitable friends and
// how invitations end come from a small JSON file of the data folder
// ("kakao.json"); without the file nobody is logged in and there are no
// friends. Invitations and presents are recorded, never sent anywhere.
//
//   {"user": {"id": "1001", "name": "Me"},
//    "friends": [{"id": "2002", "name": "Kim", "uuid": "u-2002",
//                 "profile_url": "", "os": "android", "allowed_msg": true}],
//    "invite_outcome": "success"}
//
// "invite_outcome" is one of "success", "already_sent", "daily_limit" or any
// other text, which fails with that text. Outcomes arrive on the main loop.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct KakaoFriendInfo {
    std::string id;
    std::string name;
    std::string uuid;
    std::string profileUrl;
    std::string os;
    bool allowedMsg = false;
};

enum class KakaoInviteOutcome { SUCCESS, ALREADY_SENT, DAILY_LIMIT, FAILED };

class KakaoClient {
public:
    static constexpr const char* FILE_NAME = "kakao.json";

    // Not logged in, no friends.
    KakaoClient() = default;
    // Reads the file; a missing or unreadable file is the empty state (an
    // unreadable one is logged).
    static KakaoClient FromFile(const std::filesystem::path& file);
    // The same from the file's text; nothing when it does not read.
    static std::optional<KakaoClient> FromText(const std::string& text);

    bool IsLoggedIn() const { return !m_userId.empty(); }
    const std::string& UserId() const { return m_userId; }
    const std::string& UserName() const { return m_userName; }
    const std::vector<KakaoFriendInfo>& Friends() const { return m_friends; }

    using InviteDone = std::function<void(KakaoInviteOutcome, const std::string& detail)>;
    // Hands an invitation to the messenger; the outcome follows on the main
    // loop. Not logged in: FAILED.
    void SendInvite(const std::string& uuid, InviteDone done);
    const std::vector<std::string>& SentInvites() const { return m_sentInvites; }
    void SetInviteOutcome(std::string outcome) { m_inviteOutcome = std::move(outcome); }

    // Forgets the login (the player logged out or left).
    void Logout();

private:
    std::string m_userId;
    std::string m_userName;
    std::vector<KakaoFriendInfo> m_friends;
    std::string m_inviteOutcome = "success";
    std::vector<std::string> m_sentInvites;
};

} // namespace platform
