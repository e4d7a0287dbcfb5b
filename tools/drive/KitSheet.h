#pragma once

#include "shell/widgets/Widgets.h"

namespace tools
{
/// A screen with every control of the UI kit on it, for looking at and for testing the kit. Each answers in `status`.
class KitSheet
{
public:
    KitSheet();

    shell::Widget root;

private:
    struct Row : shell::Panel
    {
        using Panel::Panel;

        shell::Label title{*this, "title"};
        shell::Label description{*this, "description"};
        shell::Button buy{*this, "buy", {}, shell::ButtonColor::Green};
    };

    void Report(const std::string& text) { status.SetText(text); }

    shell::Label status{root, "status"};
    shell::Rows<shell::Button> colors;
    shell::Tabs tabs;
    shell::Rows<Row> list;
    shell::Rows<shell::Cell> cells;
    shell::Bar bar{root, "bar"};
    shell::Slider slider{root, "slider"};
    shell::Input input{root, "input"};
    shell::Portrait portrait{root, "portrait"};
    shell::Label banner{root, "banner"};
    shell::Panel question{root, "question", shell::Initially::Hidden};
    shell::Button close{root, "close", [this] { question.Show(); }};
    shell::Button no{question, "no", [this] { question.Hide(); }};
    shell::Button yes{question, "yes"};
};
}
