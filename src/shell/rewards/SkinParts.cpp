#include "shell/rewards/SkinParts.h"

#include "state/items/ItemIcons.h"

#include <array>

namespace shell
{
void SkinParts::ApplySkinIcons(const state::Item* skin)
{
    using enum state::ItemType;
    constexpr std::array parts{Helmet, Armor, Shield, Melee, Boot};
    // The pieces are drawn before the count changes, so that a view that shows them when the count changes shows them
    // once, as they end up.
    const std::size_t count = skin != nullptr ? parts.size() : 0;
    Reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        (*this)[i].SetIcon(state::GetItemIcon(parts.at(i), state::SkinLook(*skin, parts.at(i))));
    Resize(count);
}
}
