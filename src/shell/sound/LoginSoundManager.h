#pragma once

#include "shell/sound/Audio.h"

namespace shell
{
/// The click and the music of the login screen. They share a source, so the first click also turns the music down.
/// Nothing is muted here: the player's switches are in the record, which is not loaded yet.
class LoginSoundManager
{
public:
    explicit LoginSoundManager(Audio& audio);

    void PlayButtonSound();
    void PlayBackgroundSound();

private:
    std::unique_ptr<AudioSource> audioSource;
};
}
