#pragma once

#include <string>

namespace tools
{
/// From now on the first warning from QML or from drawing is kept. Like all of Qt's messages it is also printed.
void WatchQtWarnings();

/// That warning, or an empty text. The next one is kept in its place.
std::string TakeQtWarning();
}
