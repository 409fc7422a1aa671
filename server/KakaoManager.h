#pragma once
// Part of the Kakao client's scene object; the client's work is done by
// ZUKakaoClient beside it.
#include "engine/Component.h"

class KakaoManager : public engine::Component {};
