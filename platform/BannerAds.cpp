/*
 * Each load copies the fill setting, so SetFill does not change a banner already loaded.
 */
#include "platform/BannerAds.h"

namespace platform {

void BannerAds::LoadAndShow()
{
    ++m_requests;
    m_filled = m_fillEnabled;
    m_visible = true;
}

} // namespace platform
