#include "app/LoginScene.h"

namespace app
{
LoginScene::LoginScene(Core& core, const std::function<void()>& loadGameScene)
    : backdrop(core.loop, core.stage), serverLocal(core.loginRoot, "serverLocal", {}, shell::ButtonColor::Green)
{
    serverLocal.OnTap(
        [&core, loadGameScene]
        {
            const auto now = engine::DateTime::FromDate(2026, 1, 1);
            core.clock.SetCurrentTime(now);
            core.stats.AssignStats(core.saveGame.GetSaveLocally().value_or(state::InstantiateStats(now, "player")),
                                   [&](bool isAdopted)
                                   {
                                       core.saveGame.SetCanSave(isAdopted);
                                       if (isAdopted)
                                           loadGameScene();
                                   });
        });
}
}
