/*
 * Takes a rating from the first tap on a star to the paid reward. The chosen number of stars is
 * kept until it is sent, a loading cover hides the wait for the server, and a successful answer
 * leads to the gems. Four or five stars also open the store link, and the reward screen then
 * follows a second later. The rated flag in the stats is checked before opening, sending and
 * crediting, which keeps a second rating from being paid.
 */
#include "menu/rating/MyReviewPopUp.h"

#include "net/API.h"
#include "shell/Device.h"
#include "shell/widgets/Texts.h"

namespace menu
{
namespace
{
constexpr int mostStars = 5;
constexpr int fewestStarsForStore = 4;
}

MyReviewPopUp::MyReviewPopUp(shell::Context& context, shell::Device& device, std::string storeLink)
    : context(context), device(device), storeLink(std::move(storeLink))
{
    starHolders.Resize(mostStars);
    rewardText.SetText(shell::CountText(rewardGems));
    hudButton.Show(!context.stats.GetIsGameRated());
}

void MyReviewPopUp::OpenRateUsFromSettings()
{
    if (context.stats.GetIsGameRated())
    {
        context.ui.OpenPopUp("You already rated the game.");
        return;
    }
    context.sound.PlayButtonSound();
    OpenRateUsPopUp();
}

void MyReviewPopUp::OpenRateUsPopUp()
{
    if (context.stats.GetIsGameRated())
        return;
    SetStars(0);
    reviewStarText.Hide();
    background.PopUp();
}

void MyReviewPopUp::ChooseStar(int starCount)
{
    context.sound.PlayButtonSound();
    SetStars(starCount);
}

void MyReviewPopUp::SetStars(int starCount)
{
    star = starCount;
    // With 3 stars, holders 0 to 2 are selected and 3 and 4 are not; 0 clears all five.
    for (int i = 0; i < mostStars; ++i)
        starHolders[i].SetSelected(i < star);
}

void MyReviewPopUp::ClickRate()
{
    // Zero means that no star has been tapped since the window opened, so the hint appears and
    // nothing is sent.
    if (star == 0)
        reviewStarText.Show();
    else
        SendRatingToServer(context.stats.GetUID(), star);
}

void MyReviewPopUp::CloseRateUs()
{
    background.Close();
}

void MyReviewPopUp::SendRatingToServer(const std::string& uid, int rate)
{
    if (context.stats.GetIsGameRated())
        return;
    context.ui.OpenLoading(true);
    // The sent rate comes back with the answer, so the choice between store and plain reward does
    // not depend on what `star` holds by then.
    owner.Start(context.api.InsertRate(
        uid, rate, [this](int status, const std::string&, int rateSent) { OnRatedCallback(status, rateSent); }));
}

void MyReviewPopUp::OnRatedCallback(int responseCode, int rate)
{
    context.ui.OpenLoading(false);
    if (net::IsServerFailure(responseCode))
        context.ui.OpenPopUp("Cannot connect to server. Try again later.");
    // The rated flag is still unset here and the window stays open, so the player can send again.
    if (!net::IsSuccess(responseCode))
        return;
    if (rate >= fewestStarsForStore)
        GoToLinkAndGiveReward();
    else
        GiveReward();
}

void MyReviewPopUp::GoToLinkAndGiveReward()
{
    // The game may be closed while the store page shows, so only the reward screen waits for the player's return.
    CreditRating();
    if (!storeLink.empty())
        device.OpenURL(storeLink);
    owner.Start(GiveRewardNum());
}

engine::Routine MyReviewPopUp::GiveRewardNum()
{
    co_await engine::Seconds{1};
    GiveReward();
}

void MyReviewPopUp::GiveReward()
{
    // After the store path the flag is already set and this pays nothing; after a lower rating
    // this is the call that pays.
    CreditRating();
    context.ui.OpenRewardScreen(shell::RewardScreenKind::Gem, rewardGems);
    background.Hide();
    onRated.Raise();
}

void MyReviewPopUp::CreditRating()
{
    if (context.stats.GetIsGameRated())
        return;
    context.stats.SetIsGameRatedToTrue();
    context.stats.SetGem(rewardGems);
    // It would open nothing from now on.
    hudButton.Hide();
}
}
