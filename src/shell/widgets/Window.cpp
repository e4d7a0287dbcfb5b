/*
 * Joins showing and hiding a window with its sounds: `Open` is a click followed by `PopUp`, while
 * `Close` clicks and hides.
 */
#include "shell/widgets/Window.h"

#include "shell/sound/SoundManager.h"

namespace shell
{
Window::Window(Widget& parent, std::string name, SoundManager& sound)
    : Panel(parent, std::move(name), Initially::Hidden), sound(sound)
{
}

void Window::Open()
{
    sound.PlayButtonSound();
    PopUp();
}

void Window::PopUp()
{
    sound.PlayScreenPopUpSound();
    Show();
}

void Window::Close()
{
    sound.PlayButtonSound();
    Hide();
}
}
