/*
 * Builds one button for each tab and marks the chosen one. A tap only reports its number to
 * `onTap`; the mark moves when somebody calls `Choose`.
 */
#include "shell/widgets/Widgets.h"

namespace shell
{
Tabs::Tabs(Widget& parent, std::string name, const std::vector<Tab>& tabs, ButtonColor chosenColor,
           const std::function<void(int)>& onTap, ButtonColor otherColor)
    : Rows(parent, std::move(name)), chosenColor(chosenColor), otherColor(otherColor)
{
    // Makes the buttons; until then `Count()` is 0.
    Resize(tabs.size());
    for (int i = 0; i < Count(); ++i)
    {
        Button& button = (*this)[i];
        button.SetText(tabs[i].text);
        button.SetIcon(tabs[i].icon);
        button.OnTap([onTap, i] { onTap(i); });
    }
    Choose(0);
}

void Tabs::Choose(int index)
{
    for (int i = 0; i < Count(); ++i)
    {
        (*this)[i].SetColor(i == index ? chosenColor : otherColor);
        (*this)[i].SetSelected(i == index);
    }
    // Last, so that whoever hears of the new page finds the buttons already marked.
    Set(state.value, static_cast<double>(index));
}
}
