/*
 * Edits the coupon text held in the component and hands each transfer-code key to the shared
 * ZUTransferCodeBuffer, so no copy of that second text is kept here.
 */
#include "server/ZUCouponController.h"

#include "engine/Objects.h"
#include "shell/transfer/ZUTransferCodeBuffer.h"

// The header repeats the buffer's limit; the build stops if the two ever differ.
static_assert(ZUCouponController::MAX_SAVELOAD_CODE_LENGTH == ZUTransferCodeBuffer::MAX_SAVELOAD_CODE_LENGTH);

ZUCouponController* ZUCouponController::Find() { return engine::find_first<ZUCouponController>(); }

void ZUCouponController::Init() { sb.clear(); }

void ZUCouponController::AppendChar(char c)
{
    if (sb.size() <= MAX_COUPON_LENGTH)
        sb.push_back(c);
}

void ZUCouponController::BackSpace()
{
    // pop_back on an empty std::string is undefined behaviour, hence the test.
    if (!sb.empty())
        sb.pop_back();
}

void ZUCouponController::Reset() { sb.clear(); }

void ZUCouponController::Load_AppendChar(char c) { ZUTransferCodeBuffer::Current().Load_AppendChar(c); }

void ZUCouponController::Load_BackSpace() { ZUTransferCodeBuffer::Current().Load_BackSpace(); }

void ZUCouponController::Load_Reset() { ZUTransferCodeBuffer::Current().Load_Reset(); }

const std::string& ZUCouponController::Load_GetCurrLoadCodeText() const
{
    return ZUTransferCodeBuffer::Current().Load_GetCurrLoadCodeText();
}
