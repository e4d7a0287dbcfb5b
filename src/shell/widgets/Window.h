#pragma once

#include "shell/widgets/Widgets.h"

namespace shell
{
class SoundManager;

/// A screen or a dialog. It starts hidden, and is heard when it comes and when the player closes it; `Show` and `Hide`
/// are silent.
class Window : public Panel
{
public:
    Window(Widget& parent, std::string name, SoundManager& sound);
    /// A dialog that belongs to a screen.
    Window(Window& parent, std::string name) : Window(parent, std::move(name), parent.sound) {}

    /// Answers a tap: it clicks and pops up.
    void Open();
    /// For when there was no tap, or the tap has clicked already.
    void PopUp();
    void Close();

private:
    SoundManager& sound;
};
}
