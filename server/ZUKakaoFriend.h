#pragma once
// One KakaoTalk friend as the friend and invitation lists show it: what the
// messenger client said of the friend, the invitation mark and present wait
// (Unix UTC seconds until which each holds), and the profile picture once
// fetched.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ZUKakaoFriend {
public:
    int64_t _kakaoId = 0;
    std::string _kakaoName;
    std::string _kakaoUUID;
    int _isInvited = 0;
    int _timeInvited = 0;
    int _isSent = 0;
    int _timeSent = 0;
    std::string _urlImg;
    bool _isChecked = false;
    // The fetched picture's bytes; empty until fetched (or when it failed).
    std::shared_ptr<const std::vector<uint8_t>> _spriteProfile;
    bool _isDownloaded = false;
    std::string _os;
    bool _isAllowedMsg = false;

    ZUKakaoFriend() = default;
    // The client's record; isAllowedMsg counts only as "True".
    ZUKakaoFriend(int64_t kakaoId, std::string kakaoName, int isSent, int timeSent, std::string urlImg, std::string os,
                  const std::string& isAllowedMsg);
    // The saved record's three fields only.
    ZUKakaoFriend(int64_t kakaoId, int isSent, int timeSent);

    void Refresh(std::string kakaoName, std::string urlImg, std::string os, const std::string& isAllowedMsg);
};
