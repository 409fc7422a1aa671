#pragma once
// The Kakao screens' resources: the friends and invitation lists with their
// cell templates, the waiting popup, the logout and leave notices, and the
// account-mismatch popup.
#include "engine/ResourceRegistry.h"

namespace KakaoScreens {

inline constexpr const char* UNMATCH_RESOURCE = "UI/Popup/UnMatchKakaoId";

void Register(engine::ResourceRegistry& registry);

} // namespace KakaoScreens
