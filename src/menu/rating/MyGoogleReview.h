#pragma once

namespace menu
{
/// Where the game would ask the store for its in-app review. No store of ours has one, so nothing is requested.
struct MyGoogleReview
{
    static void RequestReview() {}
    static void RequestReviewFromButton() {}
};
}
