#pragma once
// Request notification numbers: a screen registers its object under one of
// these with ZULambdaAPI::RegistNotifyRequest and receives "NotifyReq" with a
// dictionary whose "req" is the number (an integer, or its decimal text for
// START_FIRST, SAVE, LOAD and PRE_SAVE).
#include <cstdint>

enum class ZU_REQUEST : int32_t {
    NONE = 0,
    ERROR = 1,
    START_FIRST = 2,
    CHANGE_NAME = 3,
    START = 4,
    TAKE_MAIL = 5,
    GET_MAIL = 6,
    PVP_ENTER = 7,
    PVP_MATCH = 8,
    PVP_START = 9,
    PVP_END = 10,
    COUPON_USE = 11,
    SAVE = 12,
    LOAD = 13,
    START_REBIRTH = 14,
    PRE_SAVE = 15,
    LOGOUT_KAKAO = 16,
    LEAVE_KAKAO = 17,
    MAX = 18
};
