#pragma once

#include <QQuickItem>

namespace tools
{
/// A visible item, and the part of it that is not clipped away, in the window's coordinates.
struct Placed
{
    QQuickItem* item;
    QRectF box;
};

/// Back to front.
std::vector<Placed> PlacedItems(QQuickWindow& window);

/// Whether it is the area that makes its parent a control.
bool IsTouchArea(const QQuickItem& item);
/// Also true of what only keeps touches from the things behind it.
bool TakesTouches(const QQuickItem& item);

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
