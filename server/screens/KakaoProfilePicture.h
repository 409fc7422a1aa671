#pragma once
// The profile picture of a friend's row, shared by the friend and invitation
// cells: fetched once per friend record, shown in white once fetched,
// transparent otherwise (none to fetch, still fetching, or failed).
#include <memory>

#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "server/ZUKakaoFriend.h"

class KakaoProfilePicture {
public:
    // Starts the fetch when the friend's picture is not fetched yet; a friend
    // without an address is marked fetched at once.
    static void Load(const std::shared_ptr<ZUKakaoFriend>& kakaoFriend, engine::Ref<engine::Image> image);
    static void Show(const ZUKakaoFriend& kakaoFriend, engine::Image* image);
};
