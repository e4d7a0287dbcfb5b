#pragma once

#include "shell/Context.h"
#include "shell/widgets/Window.h"

namespace shell
{
class Device;
}

namespace menu
{
/// Asks for a rating of one to five stars, sends it to the server and pays for it, once for each record.
class MyReviewPopUp
{
public:
    static constexpr int rewardGems = 2000;

    /// A good rating also opens `storeLink`, unless that is empty.
    MyReviewPopUp(shell::Context& context, shell::Device& device, std::string storeLink);

    void OpenRateUsFromSettings();
    void OpenRateUsPopUp();

    /// The reward has been paid and shown.
    engine::Event<> onRated;

private:
    void ChooseStar(int starCount);
    void SetStars(int starCount);
    void ClickRate();
    void CloseRateUs();
    void SendRatingToServer(const std::string& uid, int rate);
    void OnRatedCallback(int responseCode, int rate);
    void GoToLinkAndGiveReward();
    engine::Routine GiveRewardNum();
    void GiveReward();
    void CreditRating();

    shell::Context& context;
    shell::Device& device;
    const std::string storeLink;
    int star = 0;

    shell::Button hudButton{context.ui.gameNormalUIHolderFirst, "ratingButton", [this] { OpenRateUsPopUp(); },
                            shell::ButtonColor::Purple};
    shell::Window background{context.root, "rating", context.sound};
    shell::Label rewardText{background, "ratingReward"};
    /// The filled stars are the selected ones.
    shell::Rows<shell::Button> starHolders{background, "ratingStars", [this](shell::Button& holder, int index) {
                                               holder.OnTap([this, index] { ChooseStar(index + 1); });
                                           }};
    shell::Panel reviewStarText{background, "ratingHint"};
    shell::Button rateButton{background, "ratingSend", [this] { ClickRate(); }, shell::ButtonColor::Green};
    shell::Button closeButton{background, "ratingClose", [this] { CloseRateUs(); }};

    engine::Owner owner{context.loop};
};
}
