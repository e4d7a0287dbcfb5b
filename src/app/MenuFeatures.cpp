/*
 * Ties the menu floor to the world below: leaving the solo boss for town requests a review.
 */
#include "app/MenuFeatures.h"

#include "menu/rating/MyGoogleReview.h"

namespace app
{
MenuFeatures::MenuFeatures(ShellFeatures& shell, WorldFeatures& world, EconomyFeatures& economy, OnlineFeatures& online)
    : shell(shell), world(world), economy(economy), online(online)
{
    world.soloBoss.onLeftForTown.Subscribe(&menu::MyGoogleReview::RequestReview);
}
}
