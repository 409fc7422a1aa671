/*
 * Hooks the server layer into a registry: reply handlers and screens are registered at once, while
 * mail and coupon controllers are added when the stored callback receives a game controller
 * object.
 */
#include "server/RegisterServer.h"

#include "server/ZUCouponController.h"
#include "server/ZULambdaAPI.h"
#include "server/ZUMailController.h"
#include "server/screens/KakaoScreens.h"
#include "server/screens/MailCouponScreens.h"
#include "shell/GameRegistry.h"

void RegisterServer(GameRegistry& registry)
{
    ZULambdaAPI::RegisterReplies(registry.Replies());
    KakaoScreens::Register(registry.Resources());
    MailCouponScreens::Register(registry.Resources());
    // The callback captures nothing, so it holds no reference to registry.
    registry.Controllers().Add([](engine::GameObject& gameController) {
        gameController.add_component<ZUMailController>().Init();
        gameController.add_component<ZUCouponController>().Init();
    });
}
