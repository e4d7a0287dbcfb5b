/*
 * Prints every Qt message and keeps the first one that counts as a warning until it is taken.
 */
#include "drive/QtWarnings.h"

#include <fmt/core.h>

#include <QString>

#include <utility>

namespace tools
{
namespace
{
// Qt's handler is a plain function.
std::string firstQtWarning;

void NoteQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    fmt::print(stderr, "{}\n", message.toStdString());
    // Messages about the machine's setup say nothing about the game, so they are printed but not
    // kept.
    const bool isAboutTheMachine = message.contains("XDG_RUNTIME_DIR") || message.contains("runtime directory") ||
                                   message.contains("locale") || message.startsWith("This plugin does not support");
    // Critical and fatal messages count too. Later ones never overwrite the first.
    if (type != QtDebugMsg && type != QtInfoMsg && !isAboutTheMachine && firstQtWarning.empty())
        firstQtWarning = message.toStdString();
}
}

void WatchQtWarnings()
{
    qInstallMessageHandler(NoteQtMessage);
}

std::string TakeQtWarning()
{
    return std::exchange(firstQtWarning, {});
}
}
