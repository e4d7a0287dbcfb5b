/*
 * Turns the window's tree of items into a flat list of what can be seen and where a finger can
 * reach it. `PlacedItems` walks the tree back to front and cuts each box to its clipping
 * ancestors. `Look` then keeps the named items and the texts, and tests points on each against the
 * areas that take touches. The order of drawing matters throughout, since the last area that
 * contains a point is the one on top.
 */
#include "drive/Inspector.h"

#include "ui/items/OutlinedText.h"

#include <QQuickWindow>

namespace tools
{
namespace
{
/// A view that reuses its rows keeps those that scroll out of sight for those that come in. Meanwhile Qt leaves them
/// out of drawing and touches, but not invisible.
bool IsKeptForReuse(const QQuickItem& item)
{
    const QQuickItem* const content = item.parentItem();
    // A view's rows are children of its content item, so the view is two levels up.
    QQuickItem* const view = content != nullptr ? content->parentItem() : nullptr;
    if (view == nullptr || !view->inherits("QQuickItemView") || !view->property("reuseItems").toBool())
        return false;
    bool hasIndex = false;
    // An item without an index is no row, such as a header, and counts as shown. A row whose index
    // the view now answers with another item, or with none, is a kept one.
    const int index = item.property("index").toInt(&hasIndex);
    QQuickItem* shown = nullptr;
    return hasIndex &&
           QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, shown), Q_ARG(int, index)) &&
           shown != &item;
}

/// In the order of drawing. Delegates are not children in the sense of `findChild`, so this walks the items.
void Collect(QQuickItem& item, QRectF clip, std::vector<Placed>& placed)
{
    if (!item.isVisible() || item.opacity() == 0 || IsKeptForReuse(item))
        return;
    // An item with nothing left inside the clip is not listed, but its children are still visited,
    // since they may reach outside its box.
    const QRectF box = item.mapRectToScene(item.boundingRect()) & clip;
    if (!box.isEmpty())
        placed.push_back({&item, box});

    auto children = item.childItems();
    // The sort must be stable, because siblings of equal z are drawn in their order as children.
    if (!std::ranges::is_sorted(std::as_const(children), {}, &QQuickItem::z))
        std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : std::as_const(children))
        Collect(*child, item.clip() ? box : clip, placed);
}

QString OwnText(const QQuickItem& item)
{
    if (const auto* const text = qobject_cast<const ui::OutlinedText*>(&item))
        return text->PlainText();
    return item.inherits("QQuickTextInput") ? item.property("text").toString() : QString();
}

/// The texts on a control, without those of the controls inside it.
void CollectTexts(const QQuickItem& item, QStringList& texts)
{
    if (const QString text = OwnText(item); !text.isEmpty())
        texts.append(text);
    // A child with an object name is listed as an entry of its own, so its texts are left to it.
    for (const QQuickItem* child : item.childItems())
        if (child->isVisible() && child->objectName().isEmpty())
            CollectTexts(*child, texts);
}

std::optional<QPointF> FindTouchPoint(const Placed& target, const std::vector<Placed>& touchable)
{
    // The middle first, as a player would; then around it, for what is partly covered.
    for (const double across : {0.5, 0.3, 0.7, 0.1, 0.9})
        for (const double down : {0.5, 0.3, 0.7, 0.1, 0.9})
        {
            // A box of 100 by 40 at the origin is tried at (50, 20), then at (50, 12) and (50,
            // 28), before the search moves sideways.
            const QPointF point =
                target.box.topLeft() + QPointF(target.box.width() * across, target.box.height() * down);
            // Searched from the back of the list, which is the front of the screen. If the topmost
            // area is no enabled control, it blocks the point and the next one is tried.
            const auto top = std::find_if(touchable.rbegin(), touchable.rend(),
                                          [point](const Placed& area) { return area.box.contains(point); });
            if (top == touchable.rend() || !IsTouchArea(*top->item))
                continue;
            // The area's parent is the control. A text inside a button therefore gets a point that
            // taps the button, while a point that would reach a different control is refused.
            if (const QQuickItem* control = top->item->parentItem();
                control == target.item || control->isAncestorOf(target.item))
                return point;
        }
    return std::nullopt;
}
}

std::vector<Placed> PlacedItems(QQuickWindow& window)
{
    std::vector<Placed> placed;
    Collect(*window.contentItem(), QRectF({}, window.size()), placed);
    return placed;
}

bool IsTouchArea(const QQuickItem& item)
{
    // A property that an item lacks reads as false, so this can be asked of any item.
    return item.property("isControl").toBool() && item.property("enabled").toBool();
}

bool TakesTouches(const QQuickItem& item)
{
    // A mouse area has an `enabled` of its own that hides the item's. Both are asked, as
    // `isEnabled` also turns false when an ancestor is disabled.
    return (item.inherits("QQuickMouseArea") || item.inherits("QQuickMultiPointTouchArea")) && item.isEnabled() &&
           item.property("enabled").toBool();
}

std::vector<SeenItem> Look(QQuickWindow& window)
{
    const std::vector<Placed> placed = PlacedItems(window);
    std::vector<Placed> touchable;
    std::ranges::copy_if(placed, std::back_inserter(touchable), [](const Placed& p) { return TakesTouches(*p.item); });

    std::vector<SeenItem> seen;
    // The last named item if it had exactly one text; unnamed texts inside it would only repeat
    // that one.
    const QQuickItem* lastNamed = nullptr;
    for (const Placed& entry : placed)
    {
        const QString name = entry.item->objectName();
        if (name.isEmpty() && OwnText(*entry.item).isEmpty())
            continue;
        QStringList texts;
        const bool isControl = std::ranges::any_of(entry.item->childItems(), [](const QQuickItem* child)
                                                   { return child->property("isControl").toBool(); });
        const bool hasOwnText = entry.item->property("text").isValid();
        if (isControl || hasOwnText)
            CollectTexts(*entry.item, texts);

        // A control's text is listed once, with the control.
        if (name.isEmpty() && lastNamed != nullptr && lastNamed->isAncestorOf(entry.item))
            continue;
        // With several texts each is also listed alone: a button with "Buy" and "1200" gives "Buy
        // 1200", "Buy" and "1200", so that each can be found by itself.
        if (!name.isEmpty())
            lastNamed = texts.size() == 1 ? entry.item : nullptr;
        seen.push_back({entry.item, name, texts.join(' '), entry.box, FindTouchPoint(entry, touchable)});
    }
    return seen;
}
}
