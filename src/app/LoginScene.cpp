/*
 * Builds the login handler from the core's services and subscribes the game scene's loader to it
 * before sign-in starts, so no login can finish unheard.
 */
#include "app/LoginScene.h"

#include "shell/Device.h"

namespace app
{
LoginScene::LoginScene(Core& core, const std::function<void()>& loadGameScene)
    : backdrop(core.loop, core.stage),
      handler(core.loginScreen,
              {core.loop, core.api, core.server, core.clock, core.stats, core.saveGame, core.signIn, core.ports.audio,
               core.options.deviceTime, std::bind_front(&shell::Device::OpenURL, &core.ports.device)})
{
    handler.onLoggedIn.Subscribe(loadGameScene);
    core.signIn.Start();
}
}
