/*
 * Plays the reward inbox as a player would, with taps and canned HTTP replies, and checks what is
 * shown and what is granted. The fixture builds the inbox and shows the buttons, after which a
 * list request is already waiting for its answer. A test answers it, taps and lets the loop's
 * clock run, so the order of these calls is the scenario itself. Claiming goes through a delete
 * request on the server first, and the grant follows from its reply.
 */
#include "engine/text/Markup.h"
#include "online/inbox/RewardInbox.h"
#include "support/EconomyFixture.h"

#include <gmock/gmock.h>

namespace
{
using testing::ElementsAre;

// The values are the id, which ends the delete request's path, then the title, the description,
// the reward's type and its amount. Type 0 pays gems and type 18 a skin.
const net::MyReward gems{"a", "Sorry", "For the wait", 0, 500};
const net::MyReward skin{"b", "Champion", "Rank 1", 18, 1};

struct Inbox : testing::Test, test::EconomyFixture
{
    // The body runs after the members are built, so the inbox exists by the time the buttons are
    // shown.
    Inbox() { ui.leftButtons.Show(); }

    void AnswerList(std::vector<net::MyReward> gifts)
    {
        Answer("rewards/get/", 200, engine::ToJson(net::MyRewards{std::move(gifts)}));
    }

    // The answer comes before the tap: the fixture's first request needs no tap to be sent, and a
    // fresh list then opens without the loading cover.
    void OpenWith(std::vector<net::MyReward> gifts)
    {
        AnswerList(std::move(gifts));
        Tap("inboxButton");
    }

    int Rows() const { return Find("inbox/gifts").GetState().rowCount; }

    online::RewardInbox inbox{context, analytics, inventory, grant};
};

TEST_F(Inbox, ARecentListOpensAtOnceAndAnOlderOneIsFetchedAnew)
{
    loop.Run(10);
    OpenWith({gems});
    EXPECT_TRUE(IsVisible("inbox"));
    EXPECT_TRUE(IsVisible("inboxDot"));
    EXPECT_EQ(http.Count("rewards/get/"), 1);
    Tap("inboxClose");

    // At 10 seconds the list was fresh enough to open from memory. After another 30 it is not, and
    // the panel stays shut until the new reply arrives.
    loop.Run(30);
    Tap("inboxButton");
    EXPECT_TRUE(IsVisible("loading"));
    EXPECT_FALSE(IsVisible("inbox"));
    AnswerList({gems, skin});
    EXPECT_EQ(Rows(), 2);
    // The inbox has opened twice, with one gift and then with two. A counter of gifts would stand
    // at 3.
    EXPECT_EQ(Counted(shell::Counter::messagesOpened), 2);

    loop.Run(179);
    EXPECT_EQ(http.Count("rewards/get/"), 2);
    // The two runs add up to 181 seconds, just past the point where the list is fetched without a
    // tap. That fetch shows no cover, and an unreadable reply to it brings no pop-up and leaves
    // the old list, hence the dot, in place.
    loop.Run(2);
    EXPECT_FALSE(IsVisible("loading"));
    Answer("rewards/get/", 200, "<html>");
    EXPECT_TRUE(IsVisible("inboxDot"));
    EXPECT_FALSE(IsVisible("popUp"));
}

TEST_F(Inbox, AGiftIsGrantedOnlyOnceTheServerHasDeletedIt)
{
    const double before = hub.GetGem();
    OpenWith({gems, skin});
    // Status 0 stands for a request without a reply. None of the three grants anything, and 404
    // differs only in bringing up no pop-up.
    for (const int status : {0, 404, 500})
    {
        Tap("gifts/0/claim");
        Answer("rewards/delete/a", status);
        EXPECT_FALSE(IsVisible("loading"));
        EXPECT_EQ(IsVisible("popUp"), status != 404);
        Tap("popUpClose");
    }
    EXPECT_EQ(hub.GetGem(), before);

    Tap("gifts/0/claim");
    Answer("rewards/delete/a", 200);
    EXPECT_EQ(hub.GetGem(), before + 500);
    EXPECT_THAT(CloseRewards(), ElementsAre("Gem: 500"));
    EXPECT_EQ(Rows(), 1);
    EXPECT_TRUE(IsVisible("inboxDot"));

    // A silent fetch drops the other gift from the list, but not from the open panel.
    loop.Run(181);
    AnswerList({});
    // The skin moved up to row 0 when the gems were claimed, and the open panel still holds it, so
    // the delete request names its id, b.
    Tap("gifts/0/claim");
    Answer("rewards/delete/b", 200);
    EXPECT_THAT(CloseRewards(), ElementsAre("Skin Arena Legend: 1"));
    EXPECT_TRUE(IsVisible("noGifts"));
    EXPECT_FALSE(IsVisible("inboxDot"));
}

TEST_F(Inbox, ASkinWaitsOnTheServerWhileNoSlotIsFree)
{
    // AddNewItem returns false once no slot is left, so the loop needs no capacity of its own.
    while (inventory.AddNewItem(test::OwnedItem(state::ItemType::Skin, 1)))
        continue;
    OpenWith({skin});
    Tap("gifts/0/claim");
    EXPECT_EQ(Text("popUpText"), "Inventory is full!");
    // The check for a free slot has to come before the delete request, or the gift would be gone
    // from the server with nowhere to put it.
    EXPECT_EQ(http.Count("rewards/delete/"), 0);
}

TEST_F(Inbox, AFailedFetchLiftsTheCoverAndOpensNothing)
{
    // The first list is answered and left to age for 40 seconds, so that the tap has to fetch. A
    // failure does not renew it, and the next round's tap fetches again.
    AnswerList({});
    loop.Run(40);
    for (const auto& [status, isTold] : {std::pair{0, true}, {500, true}, {200, true}, {403, false}})
    {
        Tap("inboxButton");
        Answer("rewards/get/", status, "<html>");
        EXPECT_FALSE(IsVisible("loading"));
        EXPECT_FALSE(IsVisible("inbox"));
        EXPECT_EQ(IsVisible("popUp"), isTold) << status;
        Tap("popUpClose");
    }
}

TEST_F(Inbox, AGiftThatWouldTakeGemsAwayIsLeftOutAndTheOthersAreListed)
{
    const std::vector<net::MyReward> gifts{{"a", "Debt", "", 0, -5}, {"b", "Sorry", "", 0, 5}};
    AnswerList(gifts);
    EXPECT_TRUE(IsVisible("inboxDot"));

    // The same list is read twice, by the silent fetch and by the one behind a tap, because the
    // bad entry must spoil neither.
    loop.Run(40);
    Tap("inboxButton");
    AnswerList(gifts);
    EXPECT_FALSE(IsVisible("popUp"));
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(Text("gifts/0/titleText"), "Sorry");
}

TEST_F(Inbox, ARowShowsTheServersWordsAsTheyAreAndTheRewardInItsOwn)
{
    const std::string hostile = "<color=red>x<sprite=0>";
    // The amount is 1799 throughout, and the type decides its form: 1.799K is rounded to 1.80K,
    // while 1799 seconds, or 29 minutes and 59 seconds, are cut to 29 minutes. Types 4 and 18
    // leave the amount out, and 31, -5 and 99 show it bare.
    const std::vector<std::pair<int, std::string>> cases{
        {18, "Skin Arena Legend"}, {4, "Remove Ads"}, {7, "1.80K"}, {17, "29 minutes"},
        {23, "+1799 Level"},       {31, "1799"},      {-5, "1799"}, {99, "1799"}};
    std::vector<net::MyReward> gifts;
    gifts.reserve(cases.size());
    // The expected text doubles as the id, so three gifts share the id 1799. Each still gets a
    // row.
    for (const auto& [type, text] : cases)
        gifts.push_back({text, hostile, hostile, type, 1799});
    OpenWith(gifts);

    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(Text("gifts/" + std::to_string(i) + "/rewardText"), cases[i].second);
    // The tags are still there after markup is stripped, so they were shown as plain characters
    // and not acted on.
    EXPECT_EQ(engine::StripMarkup(Text("gifts/0/titleText")), hostile);
    EXPECT_EQ(engine::StripMarkup(Text("gifts/0/descriptionText")), hostile);
}
}
