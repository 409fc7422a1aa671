#include "server/RegisterServer.h"

#include "server/ZULambdaAPI.h"
#include "shell/GameRegistry.h"

void RegisterServer(GameRegistry& registry) { ZULambdaAPI::RegisterReplies(registry.Replies()); }
