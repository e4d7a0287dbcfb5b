#pragma once

#include "shell/widgets/Widgets.h"

namespace state
{
struct Item;
}

namespace shell
{
/// The five pieces of gear that a skin is made of, as a row of icons.
class SkinParts : public Rows<Picture>
{
public:
    explicit SkinParts(Widget& parent) : Rows(parent, "skinParts") {}

    /// Null leaves the row empty.
    void ApplySkinIcons(const state::Item* skin);
};
}
