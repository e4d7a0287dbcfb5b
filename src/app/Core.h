/*
 * Builds the services that both scenes share and hands them to one another. Members are
 * constructed in the order of declaration and destroyed in reverse, so each one must stand below
 * those that its initializer uses.
 */
#pragma once

#include "app/Ports.h"
#include "engine/stage/Stage.h"
#include "net/CurrentTime.h"
#include "net/ServerCloudSave.h"
#include "online/login/FirebaseLogin.h"
#include "online/login/LoginScreen.h"
#include "platform/online/LocalAccounts.h"
#include "platform/online/LocalPush.h"
#include "shell/widgets/Widgets.h"
#include "state/save/SaveGame.h"

namespace app
{
/// The services that live from the title to the end of the run, under both scenes.
struct Core
{
    Core(const Ports& ports, const Options& options);

    // These come first because initializers below read the seed, the servers, the folder and the
    // other ports from them.
    const Ports ports;
    const Options options;

    engine::Loop loop;
    engine::Random random{options.seed};
    engine::Stage stage{loop, ports.content};

    shell::Widget root;
    shell::Panel loginRoot{root, "loginScene"};
    shell::Panel gameRoot{root, "gameScene", shell::Initially::Hidden};
    shell::Panel batterySaverRoot{root, "batterySaver", shell::Initially::Hidden};

    net::MyServer server;
    net::API api{ports.http, server, options.servers};
    net::CurrentTime clock{loop, api};
    net::ServerCloudSave cloudSave{loop, api};

    // Gets its key in the constructor's initializer list, yet is still built here, ahead of the
    // save game that takes it.
    state::AESManager cipher;
    state::StatsManager stats{clock, random};
    state::SaveGame saveGame{loop, stats, ports.folder, cipher, server, cloudSave};

    platform::LocalAccounts accounts{loop, ports.folder};
    platform::LocalPush push;
    online::LoginScreen loginScreen{loginRoot};
    online::FirebaseLogin signIn{loop, api, accounts, accounts, loginScreen, options.login};

    // Last, so it is destroyed first, while the services that its listeners call still exist.
    engine::Owner owner{loop};
};
}
