#pragma once

#include <QStringList>

namespace ui
{
class ArtWindow;
}

namespace tools
{
/// The flaws that a machine can see in what the window has drawn, leaving out whatever lies behind a dialog:
///
/// - a touch area smaller than a fingertip, or mostly covered by others
/// - a text that is too small, cut short, partly outside the window, or lies on another text or on another's control
/// - a tag or a placeholder that shows as it was typed
/// - letters that stand out too little from their outline or, without one, from their ground
QStringList Audit(ui::ArtWindow& window);
}
