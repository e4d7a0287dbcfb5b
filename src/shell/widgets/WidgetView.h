#pragma once

#include "shell/widgets/RowsModel.h"
#include "shell/widgets/Widget.h"

#include <QObject>

#include <memory>

namespace shell
{
/// A widget as QML sees it: its state as properties, and the player's actions as methods. This is the only bridge
/// between the two, so no screen declares properties of its own. The names are in camel case because QML requires it.
class WidgetView : public QObject
{
    Q_OBJECT
    /// Inside a list it includes the row: "petRows/2/buy".
    Q_PROPERTY(QString name READ QualifiedName CONSTANT)
    Q_PROPERTY(bool shown READ IsShown NOTIFY shownChanged)
    Q_PROPERTY(bool enabled READ IsEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool selected READ IsSelected NOTIFY selectedChanged)
    Q_PROPERTY(QString text READ Text NOTIFY textChanged)
    /// Empty unless the rules have set one.
    Q_PROPERTY(QString textColor READ TextColor NOTIFY textColorChanged)
    Q_PROPERTY(QString icon READ Icon NOTIFY iconChanged)
    Q_PROPERTY(int color READ Color NOTIFY colorChanged)
    Q_PROPERTY(double value READ Value NOTIFY valueChanged)
    Q_PROPERTY(int count READ Count NOTIFY countChanged)
    /// The same rows as a model, for views that had better keep the rows that stay.
    Q_PROPERTY(shell::RowsModel* rows READ Rows CONSTANT)

public:
    /// The widget's one view, which lives as long as the widget. It is made a child of `home`, and so are the views
    /// that it finds.
    static WidgetView* Of(Widget& widget, const std::shared_ptr<QObject>& home);

    WidgetView(Widget& widget, std::shared_ptr<QObject> home);
    ~WidgetView() override;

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
    /// After any of the others. A binding hears only of its own property, since a screen's widgets change many at once.
    void changed();
    void shownChanged();
    void enabledChanged();
    void selectedChanged();
    void textChanged();
    void textColorChanged();
    void iconChanged();
    void colorChanged();
    void valueChanged();
    void countChanged();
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
    RowsModel* Rows();

    void AnnounceChanges();

    /// What QML was last told.
    Widget::State announced;
    /// Made when a view first asks for it.
    RowsModel* rows = nullptr;
    std::shared_ptr<QObject> home;
};
}
