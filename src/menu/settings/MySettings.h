/*
 * Builds the settings window mainly through member initialisers, which give each widget its
 * parent, its name and often its tap handler. Members are built in the order of their declaration,
 * so the context has to come first and the window before the switches and buttons placed in it.
 * The handlers capture `this`, so the object must stay where it was constructed; a copy's handlers
 * would still act on the old one.
 */
#pragma once

#include "shell/Context.h"
#include "shell/widgets/Window.h"

namespace shell
{
// Only references to these types are held, so declarations are enough here, and the source file
// includes the full definitions.
class BackgroundSoundManager;
class Device;
class MyGoogleAdsController;
}

namespace world
{
class MyBatterySaver;
}

namespace online
{
class FirebaseLogin;
class FirebaseMessages;
}

namespace menu
{
class MyReviewPopUp;

/// The settings panel: sound, push topics and the account link, and the ways to the battery saver, the rating, the
/// privacy options and the players' chat. All that it shows is read from the record.
class MySettings
{
public:
    // Bundles the objects that the handlers call. They are used on later taps, so each must
    // outlive the panel.
    struct Services
    {
        shell::Device& device;
        shell::BackgroundSoundManager& music;
        shell::MyGoogleAdsController& ads;
        world::MyBatterySaver& myBatterySaver;
        online::FirebaseLogin& firebaseLogin;
        online::FirebaseMessages& firebaseMessages;
        MyReviewPopUp& myReviewPopUp;
    };

    MySettings(shell::Context& context, const Services& services);

    void OpenSettings();
    void CloseSettings();

private:
    /// Two faces, of which one is shown. A tap on it asks for the other.
    struct Switch
    {
        Switch(MySettings& settings, const std::string& name, void (MySettings::*turn)(bool isOn));
        void Draw(bool isOn);

        shell::Button on;
        shell::Button off;
    };

    void TurnBackgroundSounds(bool isOn);
    void TurnSoundEffects(bool isOn);
    void TurnLeaderboardNotifications(bool isOn);
    void TurnOtherNotifications(bool isOn);
    void OnBatterySaveClicked();
    void OnRateClicked() const;
    void ConnectWithPlayGames();
    void PlayGamesConnectedCallback(const std::string& message);
    void OpenDiscord() const;
    void UpdateGemRewardObject();
    void UpdateUI();

    shell::Context& context;
    // This is a copy of the bundle, so the caller may pass a temporary one; the references inside
    // still name the caller's objects.
    const Services services;

    shell::Button settingsButton{context.ui.gameNormalUIHolderFirst, "settingsButton", [this] { OpenSettings(); },
                                 shell::ButtonColor::DarkGrey};
    shell::Window settingsBackground{context.root, "settings", context.sound};
    // `*this` is handed over while the settings are still being built. That works because the
    // Switch constructor reads only settingsBackground, which is declared above.
    Switch backgroundSound{*this, "music", &MySettings::TurnBackgroundSounds};
    Switch effectsSound{*this, "effects", &MySettings::TurnSoundEffects};
    Switch leaderboardNotification{*this, "leaderboardTopic", &MySettings::TurnLeaderboardNotifications};
    Switch otherNotification{*this, "otherTopic", &MySettings::TurnOtherNotifications};
    shell::Button playGamesConnectButton{settingsBackground, "settingsLink", [this] { ConnectWithPlayGames(); }};
    shell::Panel playGamesConnectedObject{settingsBackground, "settingsLinked"};
    shell::Button batterySaverButton{settingsBackground, "settingsBatterySaver", [this] { OnBatterySaveClicked(); }};
    shell::Button rateButton{settingsBackground, "settingsRate", [this] { OnRateClicked(); }};
    shell::Label gemsRateRewardObject{settingsBackground, "settingsRateReward"};
    // It has no handler here; the constructor passes it to the ads controller.
    shell::Button privacyButton{settingsBackground, "settingsPrivacy"};
    shell::Button chatButton{settingsBackground, "settingsChat", [this] { OpenDiscord(); }};
    shell::Button closeButton{settingsBackground, "settingsClose", [this] { CloseSettings(); }};

    // Declared last and so destroyed first, while the widgets that the listeners touch still
    // exist.
    engine::Owner owner{context.loop};
};
}
