// The yardstick for start-up time and memory: the least that a program with a Qt Quick window does.

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nWindow { width: 1280; height: 720; visible: true }", {});
    const std::unique_ptr<QObject> window(component.create());
    return window ? QGuiApplication::exec() : EXIT_FAILURE;
}
