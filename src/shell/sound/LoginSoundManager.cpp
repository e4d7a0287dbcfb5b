/*
 * Plays the login screen's click and its music loop through a single source.
 */
#include "shell/sound/LoginSoundManager.h"

namespace shell
{
LoginSoundManager::LoginSoundManager(Audio& audio) : audioSource(audio.CreateSource())
{
    audioSource->SetVolume(musicVolume);
}

void LoginSoundManager::PlayButtonSound()
{
    audioSource->SetVolume(VolumeOf(SoundEffect::ButtonClick));
    audioSource->PlayOneShot(SoundEffect::ButtonClick);
}

void LoginSoundManager::PlayBackgroundSound()
{
    // Leaves the volume alone, so a track started after a click plays at the click's volume.
    audioSource->PlayLoop(Track::Login);
}
}
