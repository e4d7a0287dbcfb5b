#include "ui/window/GameWindow.h"

#include "shell/widgets/WidgetView.h"
#include "ui/art/Lettering.h"

#include <QQmlEngine>
#include <QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(TomewalkerPlugin)

namespace ui
{
GameWindow::GameWindow(engine::Stage& stage, shell::Widget& root, QSize size, const QUrl& layout) : ArtWindow(stage)
{
    LoadFont(stage.library.content);
    setTitle("Tomewalker");
    setIcon(QPixmap::fromImage(artwork.Fitted("icons/book", {128, 128})));
    setColor(ink);
    setMinimumSize({640, 360});
    resize(size);
    setResizeMode(SizeRootObjectToView);
    engine()->addImportPath("qrc:/qt/qml");
    setInitialProperties({{"widget", QVariant::fromValue(shell::WidgetView::Of(root))},
                          {"window", QVariant::fromValue<ArtWindow*>(this)}});
    setSource(layout);
}

GameWindow::~GameWindow()
{
    // The items draw with members of this window, so they must go before those do.
    setSource({});
}
}
