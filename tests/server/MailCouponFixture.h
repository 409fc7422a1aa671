#pragma once
// A main scene with the mail and coupon controllers, their screens, the
// value broadcast, the popup manager and the cloud-function client on a
// scripted transport; a recorder of the mail badge's broadcasts and a deck
// stand-in that records the minions it is given.
#include "LambdaFixture.h"

#include "data/ZUDataManager.h"
#include "engine/anim/Camera.h"
#include "server/ZUCouponController.h"
#include "server/ZUMailController.h"
#include "server/screens/MailCouponScreens.h"
#include "server/screens/PopupOptionCoupon.h"
#include "shell/VALUE_CHANGE_CATEGORY.h"
#include "shell/ZUValueReciever.h"
#include "shell/main/DeckLinkRecorder.h"
#include "shell/main/ZUSpriteProvider.h"

namespace server_testing {

class BadgeRecorder : public ZUValueReciever {
public:
    std::vector<int> got;
    void Notify(int value) override { got.push_back(value); }
};

// Where the deck controller will be: records the minions it is given. The
// popup asks it for no room first, so a full inventory cannot hold a coupon
// minion back.
class DeckStandIn : public engine::Component, public DeckLinkRecorder {
public:
    std::vector<int> given;
    void AddMinion_Forcely(int mindex) override { given.push_back(mindex); }
};

class MailCouponFixture : public LambdaFixture {
protected:
    ZUMailController* mail = nullptr;
    ZUCouponController* coupons = nullptr;
    BadgeRecorder* badge = nullptr;
    DeckStandIn* deck = nullptr;

    void SetUp() override
    {
        LambdaFixture::SetUp();
        MailCouponScreens::Register(H().app().resources());
        engine::GameObject& battle = engine::create_object("ZUGameController");
        mail = &battle.add_component<ZUMailController>();
        mail->Init();
        coupons = &battle.add_component<ZUCouponController>();
        coupons->Init();
        deck = &battle.add_component<DeckStandIn>();
        battle.add_component<ZUSpriteProvider>().FillPlaceholders(1, 1, 1);
        engine::GameObject& cam = engine::create_object("Camera_main");
        cam.set_tag(engine::Camera::kMainTag);
        cam.add_component<engine::Camera>();
        engine::GameObject& badgeObject = engine::create_object("Badge");
        badge = &badgeObject.add_component<BadgeRecorder>();
        badge->_category = VALUE_CHANGE_CATEGORY::MAIL;
        ZUValueChangeDetector::Instance()->Regist(badge->GetKey(), badge);
        H().step();
    }

    // The request sent last, parsed.
    engine::json::Json LastRequest()
    {
        EXPECT_FALSE(transport->Requests().empty());
        if (transport->Requests().empty())
            return {};
        return *engine::json::parse(transport->Requests().back().json);
    }
    size_t CountRequests(const std::string& method)
    {
        size_t n = 0;
        for (const auto& r : transport->Requests())
            if ((*engine::json::parse(r.json))["method"] == method)
                ++n;
        return n;
    }
    // Sends through `call` with `reply` scripted, and runs the frames.
    template <class Call>
    void Exchange(const std::string& reply, Call&& call)
    {
        transport->QueueReply(reply);
        ASSERT_TRUE(call());
        Settle();
    }
    std::string PathOf(POPUP popup, const std::string& child = {})
    {
        engine::GameObject* obj = Popups().FindShowedPopup(popup);
        std::string p = obj ? obj->path() : std::string("<not shown>");
        return child.empty() ? p : p + "/" + child;
    }
    engine::GameObject* Show(POPUP popup)
    {
        Popups().Show(popup, 0, engine::Value(int32_t{0}));
        H().step();
        return Popups().FindShowedPopup(popup);
    }
    static std::string En(const std::string& key) { return ZUDataManager::Instance().GetLocalizedString(key); }
};

} // namespace server_testing
