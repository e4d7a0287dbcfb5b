#pragma once

#include "shell/widgets/WidgetView.h"
#include "ui/window/ArtWindow.h"

#include <QQmlEngine>

/// The classes from outside this module that QML names as types.
namespace ui
{
struct WidgetType
{
    Q_GADGET
    QML_FOREIGN(shell::WidgetView)
    QML_NAMED_ELEMENT(Widget)
    QML_UNCREATABLE("Widgets are made by the rules.")
};

struct RowsType
{
    Q_GADGET
    QML_FOREIGN(shell::RowsModel)
    QML_NAMED_ELEMENT(Rows)
};

struct ArtWindowType
{
    Q_GADGET
    QML_FOREIGN(ui::ArtWindow)
    QML_NAMED_ELEMENT(ArtWindow)
    QML_UNCREATABLE("The window is made by the program.")
};
}
