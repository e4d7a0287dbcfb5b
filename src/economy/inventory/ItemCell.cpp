#include "economy/inventory/ItemCell.h"

#include "economy/inventory/ItemTexts.h"
#include "state/items/ItemIcons.h"

namespace economy
{
void ItemCell::Draw(state::ItemType type, const std::optional<state::Item>& item)
{
    const bool isSkin = item && type == state::ItemType::Skin;
    // First, so that the view has switched between a skin and other gear by the time it hears of the text.
    skinParts.ApplySkinIcons(isSkin ? &*item : nullptr);
    SetStars(item ? item->itemStars : 0);
    SetIcon(item && !isSkin ? state::GetItemIcon(*item) : "");
    SetText(item ? std::to_string(item->itemLevel) : "");
    itemOrderText.SetText(item ? GetItemOrderString(*item) : "");
    placeholder.SetIcon(GetKindIcon(type));
    placeholder.Show(!item);
}
}
