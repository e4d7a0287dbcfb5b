#pragma once

#include "app/Core.h"

namespace app
{
struct GameScene;
struct LoginScene;

/// One whole game: it builds, owns and wires every service. It has no window and reads no clock; whoever makes it runs
/// `core.loop`, and may show `core.stage` and `core.root` in a window.
class Game
{
public:
    Game(const Ports& ports, const Options& options);
    ~Game();

    /// Leaves the login for the game scene, with the record that the hub holds.
    void LoadGameScene();

    /// Null until then.
    GameScene* Scene() const { return scene.get(); }

    Core core;

private:
    std::unique_ptr<LoginScene> login;
    std::unique_ptr<GameScene> scene;
    engine::Owner owner{core.loop};
};
}
