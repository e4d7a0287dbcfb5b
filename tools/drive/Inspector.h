#pragma once

#include <QQuickItem>

namespace tools
{
/// A control or a text, as a player sees it.
struct SeenItem
{
    QQuickItem* item;
    QString name;
    /// Without tags. A control has the texts that are on it.
    QString text;
    /// The part that is not clipped away, in the window's coordinates.
    QRectF box;
    /// Where a finger reaches it, unless it is no control or something covers it.
    std::optional<QPointF> touchPoint;
};

/// Everything named or written in the window, back to front.
std::vector<SeenItem> Look(QQuickWindow& window);
}
