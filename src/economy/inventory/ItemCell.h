#pragma once

#include "shell/rewards/SkinParts.h"
#include "state/record/Item.h"

namespace economy
{
/// A place for one of the player's items: the item in its frame with its level and order label, or else a faint picture
/// of what belongs there.
class ItemCell : public shell::Cell
{
public:
    using Cell::Cell;

    void Draw(state::ItemType type, const std::optional<state::Item>& item);

private:
    shell::Picture placeholder{*this, "placeholder"};
    shell::Label itemOrderText{*this, "itemOrderText"};
    shell::SkinParts skinParts{*this};
};
}
