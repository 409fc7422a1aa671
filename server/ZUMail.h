#pragma once
// One mail of the player's mailbox, as the server listed it: up to two
// currency rewards (TOKEN NONE when there is no second one), the message
// type that decides how its title and body are worded, and whether it has
// been taken (its rewards given).
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Json.h"
#include "state/LocalUserEnums.h"

class ZUMail {
public:
    // Values of _typeMsg; any other value is a plain mail.
    static constexpr int TYPE_WEEK_LEAGUE = 1;
    static constexpr int TYPE_EVENT = 2;
    static constexpr int TYPE_LEAGUE_REWARD = 3;

    std::string _mailId;
    std::string _title;
    std::string _desc;
    TOKEN _tokenReward0 = TOKEN::NONE;
    int _valReward0 = 0;
    TOKEN _tokenReward1 = TOKEN::NONE;
    int _valReward1 = 0;
    int _createTime = 0;
    int _typeMsg = 0;
    int _lver = 0;
    bool _isDeleted = false;

    ZUMail() = default;
    ZUMail(std::string mailId, std::string title, std::string desc, TOKEN t0, int val0, TOKEN t1, int val1, int ctime,
           int typeMsg, int lver);

    // A mail item of a reply ("msgid", "title", "txt", "r0_token",
    // "r0_value", "r1_token", "r1_value", "ctime", "msg_type" and "lver",
    // the last two 0 when absent). With textsMustBeTexts the three texts must
    // be JSON strings (nothing otherwise); without, any value is written as
    // text. Nothing when the item is not an object.
    static std::optional<ZUMail> FromReply(const engine::json::Json& item, bool textsMustBeTexts);
};
