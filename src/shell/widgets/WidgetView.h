#pragma once

#include "shell/widgets/Widget.h"

#include <QObject>

namespace shell
{
/// A widget as QML sees it: its state as properties, and the player's actions as methods. This is the only bridge
/// between the two, so no screen declares properties of its own. The names are in camel case because QML requires it.
class WidgetView : public QObject
{
    Q_OBJECT
    /// Inside a list it includes the row: "petRows/2/buy".
    Q_PROPERTY(QString name READ QualifiedName CONSTANT)
    Q_PROPERTY(bool shown READ IsShown NOTIFY changed)
    Q_PROPERTY(bool enabled READ IsEnabled NOTIFY changed)
    Q_PROPERTY(bool selected READ IsSelected NOTIFY changed)
    Q_PROPERTY(QString text READ Text NOTIFY changed)
    /// Empty unless the rules have set one.
    Q_PROPERTY(QString textColor READ TextColor NOTIFY changed)
    Q_PROPERTY(QString icon READ Icon NOTIFY changed)
    Q_PROPERTY(int color READ Color NOTIFY changed)
    Q_PROPERTY(double value READ Value NOTIFY changed)
    Q_PROPERTY(int count READ Count NOTIFY changed)

public:
    /// The widget's one view, which lives as long as the widget.
    static WidgetView* Of(Widget& widget);

    explicit WidgetView(Widget& widget);

    /// The widget of that name below this one. A name that is not there is a fault of the QML: a warning, and null.
    Q_INVOKABLE shell::WidgetView* at(const QString& path) const;
    Q_INVOKABLE shell::WidgetView* row(int index) const;

    Q_INVOKABLE void tap();
    Q_INVOKABLE void hold(bool isDown);
    Q_INVOKABLE void slide(double value);
    Q_INVOKABLE void type(const QString& text);
    Q_INVOKABLE void drop(shell::WidgetView* dragged);

    Widget& widget;

Q_SIGNALS:
    void changed();
    void pulsed();

private:
    QString QualifiedName() const;
    bool IsShown() const { return widget.IsShown(); }
    bool IsEnabled() const { return widget.GetState().isEnabled; }
    bool IsSelected() const { return widget.GetState().isSelected; }
    QString Text() const { return QString::fromStdString(widget.GetState().text); }
    QString TextColor() const;
    QString Icon() const { return QString::fromStdString(widget.GetState().icon); }
    int Color() const { return static_cast<int>(widget.GetState().color); }
    double Value() const { return widget.GetState().value; }
    int Count() const { return widget.GetState().rowCount; }
};
}
