#include "ui/window/GameWindow.h"

#include "shell/widgets/WidgetView.h"
#include "ui/art/Lettering.h"

#include <QQmlEngine>
#include <QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(TomewalkerPlugin)

namespace ui
{
namespace
{
/// The script engine keeps the wrapper of an object whose topmost parent is no object of its own for as long as the
/// object lives. Under a home that the engine owns, the wrapper of a view that no item holds goes with the next
/// collection, and is made again when an item needs it; else every view that a screen ever showed, some two thousand
/// late in a game, would stay to be marked in each collection. The engine never sees the home itself, so it never
/// deletes it, and the views' parent keeps it from deleting them.
std::shared_ptr<QObject> ViewsHome()
{
    auto home = std::make_shared<QObject>();
    QQmlEngine::setObjectOwnership(home.get(), QQmlEngine::JavaScriptOwnership);
    return home;
}
}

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
    setInitialProperties({{"widget", QVariant::fromValue(shell::WidgetView::Of(root, ViewsHome()))},
                          {"window", QVariant::fromValue<ArtWindow*>(this)}});
    setSource(layout);
}

GameWindow::~GameWindow()
{
    // The items draw with members of this window, so they must go before those do.
    setSource({});
}
}
