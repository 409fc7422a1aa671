#include "server/RegisterServer.h"

#include "server/ZULambdaAPI.h"
#include "server/screens/KakaoScreens.h"
#include "shell/GameRegistry.h"

void RegisterServer(GameRegistry& registry)
{
    ZULambdaAPI::RegisterReplies(registry.Replies());
    KakaoScreens::Register(registry.Resources());
}
