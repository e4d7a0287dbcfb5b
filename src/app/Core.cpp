/*
 * Quits the app on sign-out, and saves the game locally when the device quits or loses focus.
 */
#include "app/Core.h"

#include "app/BuildSettings.h"
#include "shell/Device.h"

namespace app
{
Core::Core(const Ports& ports, const Options& options)
    : ports(ports), options(options), cipher(build::saveKey, build::saveIv)
{
    // Plain ports would name the constructor's parameter here, so this-> picks the member.
    owner.Listen(signIn.onSignedOut, [this] { this->ports.device.Quit(); });
    owner.Listen(ports.device.onQuitting, [this] { saveGame.SaveLocally(); });
    owner.Listen(ports.device.onFocusChanged,
                 [this](bool hasFocus)
                 {
                     if (!hasFocus)
                         saveGame.SaveLocally();
                 });
}
}
