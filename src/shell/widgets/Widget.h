#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"

#include <optional>
#include <string>
#include <string_view>

namespace shell
{
enum class ButtonColor
{
    LightBlue,
    DarkBlue,
    LightGrey,
    DarkGrey,
    Green,
    Purple,
    Red,
    White,
    Yellow,
    Orange
};

/// What the rules say about one thing on the screen. Widgets form a tree, in which a screen's QML finds its own by name
/// and lays them out; the name is also the control's `objectName`. Nothing here needs a window, so tests and bots can
/// read and tap widgets directly. The kinds are in Widgets.h.
class Widget
{
public:
    /// Everything that any kind of widget can show.
    struct State
    {
        bool isShown = true;
        bool isEnabled = true;
        bool isSelected = false;
        /// Markup.
        std::string text;
        std::optional<engine::Color> textColor;
        /// The name of a drawing.
        std::string icon;
        ButtonColor color = ButtonColor::LightBlue;
        double value = 0;
        int rowCount = 0;
    };

    /// The root of a tree.
    Widget() = default;
    /// The parent must outlive it.
    Widget(Widget& parent, std::string name);
    virtual ~Widget();
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;

    void Show(bool isShown = true) { Set(state.isShown, isShown); }
    void Hide() { Show(false); }
    bool IsShown() const { return state.isShown; }

    /// Whether it and everything around it is shown.
    bool IsVisible() const;

    /// A moment's animation, such as a bounce; which one is up to the QML.
    void Pulse() { onPulsed.Raise(); }

    const std::string& Name() const { return name; }
    const Widget* Parent() const { return parent; }
    const State& GetState() const { return state; }
    const std::vector<Widget*>& Children() const { return children; }

    /// The nearest widget of that name below this one, or null. "rows/2/buy" looks each name up below the one before.
    Widget* Find(std::string_view path) const;

    // What the player does. Each kind answers what it understands, and only while it is visible.
    virtual void Tap() {}
    virtual void Hold(bool /*isDown*/) {}
    virtual void Slide(double /*value*/) {}
    virtual void Type(const std::string& /*text*/) {}
    virtual void Drop(Widget& /*dragged*/) {}

    engine::Event<> onChanged;
    engine::Event<> onPulsed;

    /// Whatever a window keeps for this widget.
    std::shared_ptr<void> view;

protected:
    template <class T>
    void Set(T& member, T value)
    {
        if (member == value)
            return;
        member = std::move(value);
        onChanged.Raise();
    }

    State state;

private:
    Widget* parent = nullptr;
    std::string name;
    std::vector<Widget*> children;
};
}
