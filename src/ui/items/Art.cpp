/*
 * Fits one drawing into the item, tints it and centres it, or postpones the frame while the window
 * has no picture to give.
 */
#include "ui/items/Art.h"

#include "ui/window/ArtWindow.h"

#include <algorithm>

namespace ui
{
Art::Art(QQuickItem* parent) : SpriteItem(parent)
{
    setImplicitSize(64, 64);
    connect(this, &Art::changed, this, &Art::Changed);
}

Sprites Art::Frame(ArtWindow& window)
{
    if (source.isEmpty())
        return {};
    // The same ratio goes to `Centred`, so less detail means fewer pixels over the same area.
    const double ratio = window.PixelRatio() * std::clamp(detail, 0.1, 1.0);
    const std::optional<QImage> image = window.Fitted(source.toStdString(), (size() * ratio).toSize());
    if (!image)
    {
        Postpone();
        return {};
    }
    return Centred(Tinted(*image, tint), ratio);
}
}
