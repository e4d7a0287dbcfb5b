#pragma once

#include "shell/Context.h"

namespace state
{
class ItemDatabase;
}

namespace shell
{
class RewardMessages;
}

namespace economy
{
class PlayerInventory;
}

namespace online
{
class FirebaseLogin;
}

namespace menu
{
/// The developers' panel, whose buttons change the record directly.
class Test
{
public:
    /// Unless it `isOffered`, nothing opens it and it has no buttons.
    Test(shell::Context& context, const state::ItemDatabase& itemDatabase, economy::PlayerInventory& playerInventory,
         shell::RewardMessages& rewardMessages, online::FirebaseLogin& firebaseLogin, bool isOffered);

private:
    void AddCoin();
    /// Adds stones and a bat rune, but no gems.
    void AddGem();
    void AddSkillPoint();
    void AddExp();
    void AddMapBonuses();
    void AddArenaSkin();
    void ResetInventory();
    void ResetSkills();
    void ResetSouls();
    void Quit();

    state::StatsManager& stats;
    const state::ItemDatabase& itemDatabase;
    economy::PlayerInventory& playerInventory;
    shell::RewardMessages& rewardMessages;
    online::FirebaseLogin& firebaseLogin;

    shell::Panel background;
    shell::Button hudButton;
    shell::Rows<shell::Button> buttons{background, "testActions"};
    shell::Button closeButton{background, "testClose", [this] { background.Hide(); }};
};
}
