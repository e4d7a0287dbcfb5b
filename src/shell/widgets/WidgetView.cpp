/*
 * Carries a widget's changes to QML and the player's actions back to the widget. `Of` makes the
 * view on first use and stores it in the widget, and `at` and `row` reach further views through
 * it. Each change of the widget leads to `AnnounceChanges`, which compares the state with what was
 * last announced and emits just the signals that differ.
 */
#include "shell/widgets/WidgetView.h"

#include "engine/core/Log.h"

#include <array>

namespace shell
{
namespace
{
bool IsRow(const Widget& widget)
{
    return !widget.Name().empty() && widget.Name().find_first_not_of("0123456789") == std::string::npos;
}

// For "petRows/2/buy", the climb from "buy" skips any panels up to row "2". A row takes its direct
// parent, the list, as its scope, and "petRows" finds no row above it, which ends the recursion.
std::string Qualified(const Widget& widget)
{
    const Widget* scope = widget.Parent();
    if (!IsRow(widget))
        while (scope != nullptr && !IsRow(*scope))
            scope = scope->Parent();
    return scope != nullptr ? Qualified(*scope) + '/' + widget.Name() : widget.Name();
}
}

WidgetView* WidgetView::Of(Widget& widget, const std::shared_ptr<QObject>& home)
{
    // Only the first call's `home` counts; later calls get the view that is already there.
    if (!widget.view)
        widget.view = std::make_shared<WidgetView>(widget, home);
    return static_cast<WidgetView*>(widget.view.get());
}

WidgetView::WidgetView(Widget& widget, std::shared_ptr<QObject> home)
    : widget(widget), announced(widget.GetState()), home(std::move(home))
{
    // QML takes over, and later deletes, any object without a parent that a method hands it.
    setParent(this->home.get());
    widget.onChanged.Subscribe([this] { AnnounceChanges(); });
    widget.onPulsed.Subscribe([this] { Q_EMIT pulsed(); });
}

// If this held the last reference, the home would be destroyed along with the members, and a
// QObject deletes its children: this view would be deleted a second time.
WidgetView::~WidgetView()
{
    // Before this lets go of the home, which may go with it.
    setParent(nullptr);
}

RowsModel* WidgetView::Rows()
{
    // As a child of this view, the model is deleted with it and is not taken over by QML. From
    // here on `AnnounceChanges` keeps its count.
    if (rows == nullptr)
        rows = new RowsModel(Count(), this);
    return rows;
}

void WidgetView::AnnounceChanges()
{
    const Widget::State next = widget.GetState();
    const auto announce = [](const auto& was, const auto& is, void (WidgetView::*signal)())
    { return was != is ? signal : nullptr; };
    // Worked out before `announced` is overwritten. Should a handler change the widget again, the
    // nested call compares with the new state and does not repeat these signals.
    const std::array signals{announce(announced.isShown, next.isShown, &WidgetView::shownChanged),
                             announce(announced.isEnabled, next.isEnabled, &WidgetView::enabledChanged),
                             announce(announced.isSelected, next.isSelected, &WidgetView::selectedChanged),
                             announce(announced.text, next.text, &WidgetView::textChanged),
                             announce(announced.textColor, next.textColor, &WidgetView::textColorChanged),
                             announce(announced.icon, next.icon, &WidgetView::iconChanged),
                             announce(announced.color, next.color, &WidgetView::colorChanged),
                             announce(announced.value, next.value, &WidgetView::valueChanged),
                             announce(announced.rowCount, next.rowCount, &WidgetView::countChanged)};
    // Told only after all has been noted, since a binding that hears of one change may read the others.
    announced = next;
    // Before the signals, so that a handler of `countChanged` finds the model at the new count.
    if (rows != nullptr)
        rows->Resize(next.rowCount);
    for (const auto signal : signals)
        if (signal != nullptr)
            Q_EMIT(this->*signal)();
    // Sent even if no property differs: a `Portrait`'s new skins are not part of the state, so
    // this signal alone tells of them.
    Q_EMIT changed();
}

WidgetView* WidgetView::at(const QString& path) const
{
    if (Widget* const found = widget.Find(path.toStdString()))
        return Of(*found, home);
    qWarning("There is no widget \"%s\" in \"%s\".", qPrintable(path), widget.Name().c_str());
    return nullptr;
}

// Rows are named by number, so `row(2)` is `at("2")`. The -1 asks for "0", which a list keeps even
// after it shrinks to nothing.
WidgetView* WidgetView::row(int index) const
{
    // A list gives a delegate the index -1 on its way out.
    return at(QString::number(std::max(index, 0)));
}

void WidgetView::tap()
{
    // Passed on whatever the state; the widget decides whether it counts. A `Button`, for one,
    // must be enabled and visible.
    engine::RunGuarded([this] { widget.Tap(); });
}

void WidgetView::hold(bool isDown)
{
    engine::RunGuarded([&] { widget.Hold(isDown); });
}

void WidgetView::slide(double value)
{
    engine::RunGuarded([&] { widget.Slide(value); });
}

void WidgetView::type(const QString& text)
{
    engine::RunGuarded([&] { widget.Type(text.toStdString()); });
}

void WidgetView::drop(WidgetView* dragged)
{
    if (dragged != nullptr)
        engine::RunGuarded([&] { widget.Drop(dragged->widget); });
}

QString WidgetView::QualifiedName() const
{
    return QString::fromStdString(Qualified(widget));
}

QString WidgetView::TextColor() const
{
    const auto color = widget.GetState().textColor;
    // Padded to six digits, so 0x00FF00 gives "#00FF00".
    return color ? QString::asprintf("#%06X", color->rgb) : QString();
}
}
