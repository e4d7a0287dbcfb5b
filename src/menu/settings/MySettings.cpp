/*
 * Ties the taps in the settings window to the record, the sound players, the push topics and the
 * account link. A switch calls its Turn method and then UpdateUI, which draws the faces from the
 * stats rather than from the tap. Linking an account ends later: a loading cover goes up, and the
 * linked event takes it down, shows the message and redraws.
 */
#include "menu/settings/MySettings.h"

#include "menu/rating/MyGoogleReview.h"
#include "menu/rating/MyReviewPopUp.h"
#include "online/login/FirebaseLogin.h"
#include "online/login/FirebaseMessages.h"
#include "shell/Device.h"
#include "shell/ads/MyGoogleAdsController.h"
#include "shell/sound/BackgroundSoundManager.h"
#include "shell/widgets/Texts.h"
#include "world/batterysaver/MyBatterySaver.h"

namespace menu
{
// The member function pointer lets one constructor serve all four switches. The name gets a suffix
// for each face, so "music" becomes "musicOn" and "musicOff".
MySettings::Switch::Switch(MySettings& settings, const std::string& name, void (MySettings::*turn)(bool))
    : on(settings.settingsBackground, name + "On"), off(settings.settingsBackground, name + "Off")
{
    // Both buttons keep a copy of this lambda after the constructor has returned, so `turn` is
    // captured by value. The reference to the settings holds because the switch is a member of
    // them.
    const auto set = [&settings, turn](bool isOn)
    {
        (settings.*turn)(isOn);
        settings.UpdateUI();
    };
    // The visible face tells the present state, so a tap on the "On" face asks for off.
    on.OnTap([set] { set(false); });
    off.OnTap([set] { set(true); });
}

void MySettings::Switch::Draw(bool isOn)
{
    on.Show(isOn);
    off.Show(!isOn);
}

MySettings::MySettings(shell::Context& context, const Services& services) : context(context), services(services)
{
    services.ads.BindPrivacyButton(privacyButton);
    chatButton.Show(!services.firebaseLogin.Settings().chatLink.empty());
    gemsRateRewardObject.SetText(shell::CountText(MyReviewPopUp::rewardGems));
    // The rating window can be opened from here without closing the settings, so the reward label
    // must also react while the panel is up.
    owner.Listen(services.myReviewPopUp.onRated, [this] { UpdateGemRewardObject(); });
    // The success flag is dropped: the message is shown either way, and UpdateUI asks the login
    // itself whether the account is still anonymous.
    owner.Listen(services.firebaseLogin.OnGooglePlayLinkedEvent,
                 [this](bool, const std::string& message) { PlayGamesConnectedCallback(message); });
}

void MySettings::OpenSettings()
{
    settingsBackground.Open();
    UpdateUI();
}

void MySettings::CloseSettings()
{
    settingsBackground.Close();
}

void MySettings::TurnBackgroundSounds(bool isOn)
{
    context.sound.PlayButtonSound();
    context.stats.SetBackgroundSound(isOn);
    // The record stores "on" while the player takes "muted", hence the negation: turning the music
    // on stores true and passes false.
    services.music.MuteSounds(!isOn);
}

void MySettings::TurnSoundEffects(bool isOn)
{
    if (isOn)
        context.sound.PlayButtonSound();
    context.stats.SetSoundEffects(isOn);
    context.sound.MuteSounds(!isOn);
}

void MySettings::TurnLeaderboardNotifications(bool isOn)
{
    context.sound.PlayButtonSound();
    isOn ? services.firebaseMessages.SubscribeToLeaderboard() : services.firebaseMessages.UnSubscribeToLeaderboard();
}

void MySettings::TurnOtherNotifications(bool isOn)
{
    context.sound.PlayButtonSound();
    isOn ? services.firebaseMessages.SubscribeToOther() : services.firebaseMessages.UnSubscribeToOther();
}

void MySettings::OnBatterySaveClicked()
{
    CloseSettings();
    services.myBatterySaver.StartBatterySaver();
}

void MySettings::OnRateClicked() const
{
    MyGoogleReview::RequestReviewFromButton();
    services.myReviewPopUp.OpenRateUsFromSettings();
}

void MySettings::ConnectWithPlayGames()
{
    // In this class only PlayGamesConnectedCallback takes this cover down, so each outcome of the
    // link has to raise the linked event.
    context.ui.OpenLoading(true);
    services.firebaseLogin.LinkAccountWithPlayGames();
}

void MySettings::PlayGamesConnectedCallback(const std::string& message)
{
    context.ui.OpenLoading(false);
    context.ui.OpenPopUp(message);
    UpdateUI();
}

void MySettings::OpenDiscord() const
{
    services.device.OpenURL(services.firebaseLogin.Settings().chatLink);
}

void MySettings::UpdateGemRewardObject()
{
    gemsRateRewardObject.Show(!context.stats.GetIsGameRated());
}

void MySettings::UpdateUI()
{
    UpdateGemRewardObject();
    leaderboardNotification.Draw(context.stats.GetIsSubscribedToLeaderboardNotifications());
    otherNotification.Draw(context.stats.GetIsSubscribedToOtherNotifications());
    backgroundSound.Draw(context.stats.GetIsBackgroundSoundsOpen());
    effectsSound.Draw(context.stats.GetIsEffectsSoundsOpen());
    const bool isAnonymous = services.firebaseLogin.GetIsAnonymous();
    // Exactly one of the two is shown: the button for an anonymous account, the panel for a linked
    // one.
    playGamesConnectButton.Show(isAnonymous);
    playGamesConnectedObject.Show(!isAnonymous);
}
}
