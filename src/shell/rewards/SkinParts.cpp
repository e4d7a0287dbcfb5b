#include "shell/rewards/SkinParts.h"

#include "state/items/ItemIcons.h"

#include <array>

namespace shell
{
void SkinParts::ApplySkinIcons(const state::Item* skin)
{
    using enum state::ItemType;
    constexpr std::array parts{Helmet, Armor, Shield, Melee, Boot};
    Resize(skin ? parts.size() : 0);
    for (int i = 0; i < Count(); ++i)
        (*this)[i].SetIcon(state::GetItemIcon(parts.at(i), state::SkinLook(*skin, parts.at(i))));
}
}
