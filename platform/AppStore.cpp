/*
 * Decides a purchase from the settings at the moment of the call, then hands the finished receipt
 * to ServiceDelay for delivery. A later SetSettings therefore does not change a receipt that is
 * still waiting.
 */
#include "platform/AppStore.h"

#include <spdlog/spdlog.h>

#include <array>
#include <random>

#include "platform/ServiceDelay.h"

namespace platform {

namespace {
// 128 random bits as hex: order ids never repeat across runs or devices.
std::string NewOrderId()
{
    std::random_device device;
    // The 33rd character stays zero and ends the string.
    std::array<char, 33> text{};
    static constexpr char HEX[] = "0123456789abcdef";
    for (size_t i = 0; i < 32; i += 8) {
        // Each 32-bit draw gives eight digits, lowest four bits first: 0x1A2B3C4D becomes
        // "d4c3b2a1". Four draws fill the 32 places.
        uint32_t bits = device();
        for (size_t k = 0; k < 8; ++k, bits >>= 4)
            text[i + k] = HEX[bits & 0xF];
    }
    return std::string("store-") + text.data();
}
} // namespace

void AppStore::Purchase(const std::string& productId, Completion done)
{
    StoreReceipt receipt;
    receipt.productId = productId;
    if (m_settings.approvePurchases) {
        receipt.approved = true;
        receipt.orderId = NewOrderId();
        ++m_approved;
        spdlog::info("store: purchase of {} approved (order {}); no store here, nothing charged", productId,
                     receipt.orderId);
    } else {
        spdlog::info("store: purchase of {} refused; purchases are not enabled", productId);
    }
    ServiceDelay::After(0.0, [receipt = std::move(receipt), done = std::move(done)] {
        if (done)
            done(receipt);
    });
}

} // namespace platform
