/*
 * Fetches a friend's picture and paints it. Load starts the fetch, the callback keeps the bytes in
 * the friend record, and Show draws from that record without any network.
 */
#include "server/screens/KakaoProfilePicture.h"

#include <spdlog/spdlog.h>

#include "platform/PictureFetcher.h"

void KakaoProfilePicture::Load(const std::shared_ptr<ZUKakaoFriend>& kakaoFriend, engine::Ref<engine::Image> image)
{
    // The flag means that a fetch was started or is not needed, so a failed one is not tried
    // again.
    if (!kakaoFriend || kakaoFriend->_isDownloaded)
        return;
    if (kakaoFriend->_urlImg.empty()) {
        kakaoFriend->_isDownloaded = true;
        Show(*kakaoFriend, image.get());
        return;
    }
    // Marked at once so a cell shown again meanwhile does not fetch twice.
    kakaoFriend->_isDownloaded = true;
    // The shared pointer keeps the record alive until the answer; the image may be gone by then,
    // which Show accepts as null.
    platform::PictureFetcher::Fetch(kakaoFriend->_urlImg, [kakaoFriend, image](bool ok, std::vector<uint8_t> bytes,
                                                                             const std::string& error) {
        if (ok)
            kakaoFriend->_spriteProfile = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
        else
            spdlog::debug("kakao picture: {}", error);
        Show(*kakaoFriend, image.get());
    });
}

void KakaoProfilePicture::Show(const ZUKakaoFriend& kakaoFriend, engine::Image* image)
{
    if (!image)
        return;
    if (kakaoFriend._spriteProfile) {
        image->set_picture(*kakaoFriend._spriteProfile);
        image->set_color(engine::Color::white());
    } else {
        image->set_color(engine::Color::white().with_alpha(0.0f));
    }
}
