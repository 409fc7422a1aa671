/*
 * Fills a friend record from the messenger client's data or from saved fields, and lets Refresh
 * add the client's data to a saved record later; _isChecked is set once that data has arrived.
 */
#include "server/ZUKakaoFriend.h"

ZUKakaoFriend::ZUKakaoFriend(int64_t kakaoId, std::string kakaoName, int isSent, int timeSent, std::string urlImg,
                             std::string os, const std::string& isAllowedMsg)
    : _kakaoId(kakaoId), _kakaoName(std::move(kakaoName)), _isSent(isSent), _timeSent(timeSent),
      _urlImg(std::move(urlImg)), _isChecked(true), _os(std::move(os)), _isAllowedMsg(isAllowedMsg == "True")
{
}

ZUKakaoFriend::ZUKakaoFriend(int64_t kakaoId, int isSent, int timeSent)
    : _kakaoId(kakaoId), _isSent(isSent), _timeSent(timeSent)
{
}

// The id, _isSent and _timeSent are left alone, so the saved wait survives new client data.
void ZUKakaoFriend::Refresh(std::string kakaoName, std::string urlImg, std::string os, const std::string& isAllowedMsg)
{
    _kakaoName = std::move(kakaoName);
    _urlImg = std::move(urlImg);
    _os = std::move(os);
    _isAllowedMsg = isAllowedMsg == "True";
    _isChecked = true;
}
