#include "app/Game.h"

#include "app/GameScene.h"
#include "app/LoginScene.h"

namespace app
{
Game::Game(const Ports& ports, const Options& options) : core(ports, options)
{
    // The login asks from inside its own code, so it is taken down a frame later.
    login = std::make_unique<LoginScene>(core, [this] { owner.After(0, [this] { LoadGameScene(); }); });
}

Game::~Game() = default;

void Game::LoadGameScene()
{
    if (scene)
        return;
    core.loginRoot.Hide();
    login.reset();
    scene = std::make_unique<GameScene>(core);
    core.gameRoot.Show();
}
}
