#pragma once

#include "shell/widgets/Widget.h"

#include <algorithm>

/// The kinds of widget that screens are made of. A screen declares them as members, each with its parent and its name:
///
///     Panel background{root, "pets", Initially::Hidden};
///     Label eggText{background, "eggText"};
///     Button close{background, "petsClose", [this] { ClosePets(); }};
namespace shell
{
enum class Initially
{
    Shown,
    Hidden
};

/// A screen, a dialog, a group, or a mark that is only ever shown or hidden.
class Panel : public Widget
{
public:
    Panel(Widget& parent, std::string name, Initially initially = Initially::Shown) : Widget(parent, std::move(name))
    {
        state.isShown = initially == Initially::Shown;
    }
};

class Picture : public Panel
{
public:
    using Panel::Panel;

    /// A drawing, such as "icons/coin". On a label it is what `<sprite=0>` stands for.
    void SetIcon(std::string icon) { Set(state.icon, std::move(icon)); }
};

class Label : public Picture
{
public:
    using Picture::Picture;

    /// Takes markup: pass text from outside the game through `engine::PlainText`.
    void SetText(std::string text) { Set(state.text, std::move(text)); }
    const std::string& Text() const { return state.text; }

    /// Without one, the label has the colour that its QML gives it.
    void SetTextColor(std::optional<engine::Color> color) { Set(state.textColor, color); }

    /// For banners and floating notes, which show a passing copy of each text that is posted.
    void Post(std::string text)
    {
        SetText(std::move(text));
        Pulse();
    }
};

class Button : public Label
{
public:
    using Action = std::function<void()>;

    Button(Widget& parent, std::string name, Action action = {}, ButtonColor color = ButtonColor::LightBlue)
        : Label(parent, std::move(name)), action(std::move(action))
    {
        state.color = color;
    }

    /// Replaces what a tap does. An action may replace itself.
    void OnTap(Action next) { action = std::move(next); }

    void SetColor(ButtonColor color) { Set(state.color, color); }
    /// Light grey while the player cannot have what it offers. It still takes taps.
    void SetOffered(bool isOffered, ButtonColor color) { SetColor(isOffered ? color : ButtonColor::LightGrey); }
    void SetEnabled(bool isEnabled) { Set(state.isEnabled, isEnabled); }

    /// Marks the chosen tab or cell.
    void SetSelected(bool isSelected) { Set(state.isSelected, isSelected); }

    void Tap() override
    {
        if (const Action current = action; current && state.isEnabled && IsVisible())
            current();
    }

private:
    Action action;
};

/// An item in its rarity frame: the icon is its drawing (none for an empty slot) and the text its badge.
class Cell : public Button
{
public:
    using Button::Button;

    void SetStars(int stars) { Set(state.value, static_cast<double>(stars)); }

    void Drop(Widget& dragged) override
    {
        if (IsVisible())
            onDropped.Raise(&dragged);
    }

    engine::Event<Widget*> onDropped;
};

/// An area that acts for as long as a finger rests on it.
class HoldArea : public Panel
{
public:
    using Panel::Panel;

    void Hold(bool isDown) override
    {
        if (!isDown || IsVisible())
            onHeld.Raise(isDown);
    }

    engine::Event<bool> onHeld;
};

/// A bar, with a text on it if it has one.
class Bar : public Label
{
public:
    using Label::Label;

    /// From 0 to 1.
    void SetValue(double value) { Set(state.value, value > 0 ? std::min(value, 1.0) : 0.0); }

    /// A bar whose maximum is 0 is empty.
    void SetValue(double current, double maximum) { SetValue(maximum > 0 ? current / maximum : 0); }

    double Value() const { return state.value; }
};

/// A bar that the player sets. `onHeld` tells when the finger comes and goes.
class Slider : public Bar
{
public:
    using Bar::Bar;

    void Slide(double value) override
    {
        if (!IsVisible())
            return;
        SetValue(value);
        onSlid.Raise(Value());
    }

    void Hold(bool isDown) override { onHeld.Raise(isDown); }

    engine::Event<double> onSlid;
    engine::Event<bool> onHeld;
};

/// A line that the player types. Its text is not markup.
class Input : public Label
{
public:
    using Label::Label;

    void Type(const std::string& text) override
    {
        SetText(text);
        onTyped.Raise();
    }

    engine::Event<> onTyped;
};

/// A list of like rows, named "0", "1" and so on. `Row` is a kind of widget, or a struct derived from `Panel` with
/// widgets of its own. Rows that fall off the end are hidden and kept, so a row's own button may shorten the list.
template <class Row>
class Rows : public Panel
{
public:
    /// `setUp` runs once for each new row, to bind its buttons.
    Rows(Widget& parent, std::string name, std::function<void(Row&, int)> setUp = {})
        : Panel(parent, std::move(name)), setUp(std::move(setUp))
    {
    }

    template <class Integer>
    void Resize(Integer size)
    {
        const auto count = static_cast<int>(size);
        Reserve(count);
        for (int i = std::min(count, Count()); i < std::max(count, Count()); ++i)
            (*this)[i].Show(i < count);
        Set(state.rowCount, count);
    }

    /// Makes the rows up to `size`, hidden, without changing the count: rows that are filled before `Resize` shows
    /// them are seen only as they end up.
    template <class Integer>
    void Reserve(Integer size)
    {
        for (auto i = static_cast<int>(rows.size()); i < static_cast<int>(size); ++i)
        {
            Row& row = *rows.emplace_back(std::make_unique<Row>(*this, std::to_string(i)));
            row.Show(false);
            if (setUp)
                setUp(row, i);
        }
    }

    int Count() const { return state.rowCount; }
    Row& operator[](std::size_t index) const { return *rows.at(index); }

private:
    std::function<void(Row&, int)> setUp;
    std::vector<std::unique_ptr<Row>> rows;
};

/// The page buttons of a screen. The QML shows the page whose number is the list's value.
class Tabs : public Rows<Button>
{
public:
    /// Each tab has a text or an icon, or both.
    struct Tab
    {
        std::string text;
        std::string icon;
    };

    Tabs(Widget& parent, std::string name, const std::vector<Tab>& tabs, ButtonColor chosenColor,
         const std::function<void(int)>& onTap, ButtonColor otherColor = ButtonColor::DarkGrey);

    void Choose(int index);
    int Chosen() const { return static_cast<int>(state.value); }

private:
    ButtonColor chosenColor;
    ButtonColor otherColor;
};

/// An animated figure shown on a screen.
class Portrait : public Panel
{
public:
    using Panel::Panel;

    void SetFigure(std::string skeleton, std::vector<std::string> newSkins = {})
    {
        Set(state.icon, std::move(skeleton));
        Set(skins, std::move(newSkins));
    }

    const std::vector<std::string>& Skins() const { return skins; }

private:
    std::vector<std::string> skins;
};
}
