#pragma once

#include "shell/widgets/Widgets.h"

namespace shell
{
/// Tabs that are told apart by their labels: the chosen one is white and underlined, and the others are blue.
class UnderlinedTabs : private Tabs
{
public:
    UnderlinedTabs(Widget& parent, std::string name, const std::vector<Tab>& tabs,
                   const std::function<void(int)>& onTap)
        : Tabs(parent, std::move(name), tabs, ButtonColor::DarkBlue, onTap)
    {
    }

    void Choose(int index)
    {
        constexpr engine::Color blue{0x4AACF7};
        constexpr engine::Color white{0xFFFFFF};
        Tabs::Choose(index);
        for (int i = 0; i < Count(); ++i)
            (*this)[i].SetTextColor(i == index ? white : blue);
    }
};
}
