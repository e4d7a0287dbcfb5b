#pragma once

#include "ui/items/SpriteItem.h"

#include <QSet>

#include <optional>

namespace ui
{
/// Paints the sprite items inside it, however deep, as sprites of its own: in software that is one node in place of
/// dozens, since the renderer spends more on keeping track of a node than on painting a small one. They come out in
/// the order and under the clips that Qt Quick would give them. Only sprite items may draw inside it.
class SpriteGroup : public ui::SpriteItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SpriteGroup(QQuickItem* parent = nullptr) : SpriteItem(parent) {}
    ~SpriteGroup() override;

protected:
    void componentComplete() override;

private:
    Sprites Frame(ArtWindow& window) override;
    bool IsGroup() const override { return true; }

    /// Paints the group again whenever an item inside it moves, turns, fades, shows, hides or gains a child.
    void Follow(QQuickItem& item);
    /// Whether the items inside `item` are this group's to follow.
    bool FollowsChildrenOf(const QQuickItem& item) const;
    /// Follows the items that `item` has gained, and those inside them.
    void FollowNewChildren(const QQuickItem& item);
    /// Adds what `item` and the items inside it paint, back to front.
    void Gather(QQuickItem& item, double opacity, std::optional<QRectF> clip, ArtWindow& window, Sprites& sprites);
    /// The item's own sprites as they lie in the group.
    void Add(SpriteItem& item, double opacity, const std::optional<QRectF>& clip, ArtWindow& window, Sprites& sprites);

    /// Every item inside that the group follows.
    QSet<const QQuickItem*> followed;
    /// From the window's coordinates to the group's, for this frame.
    QTransform fromWindow;
    /// Whether some item inside could not be painted in this frame and is to be tried again in the next.
    bool isBehind = false;
};
}
