#pragma once

#include "ui/art/Sprites.h"

#include <QQuickItem>

namespace ui
{
class ArtWindow;

/// An item that is a list of sprites. In software they are one node that paints them all; otherwise they become image
/// and transform nodes. A `SpriteGroup` around the item paints them instead. Call `Changed` when the list has changed;
/// it is asked for only while the item is visible.
///
/// Derive from it as `ui::SpriteItem`: without the namespace, qmllint does not find the base class.
class SpriteItem : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit SpriteItem(QQuickItem* parent);

    /// Asks for `Frame` again, of this item or of the group that paints it.
    void Changed();

    /// The item as a sprite item, or null. Only an item with contents can be one, and the flag is quicker to look at
    /// than a cast: the walks over a screen's items ask this of every item.
    static SpriteItem* Of(QQuickItem& item)
    {
        return item.flags().testFlag(ItemHasContents) ? qobject_cast<SpriteItem*>(&item) : nullptr;
    }

protected:
    virtual Sprites Frame(ArtWindow& window) = 0;
    virtual void Attach(ArtWindow& /*window*/) {}
    /// Lets go of the pixels that it has kept, since it is no longer seen.
    virtual void Release() {}
    /// Whether the sprites are many, and together cover the whole item.
    virtual bool IsOpaqueCrowd() const { return false; }

    /// Called from `Frame` when its pictures are not ready: the item keeps what it showed, and `Frame` is called again
    /// in the next frame.
    void Postpone() { isPostponed = true; }
    /// Asks for `Frame` again in the next frame, keeping what this one gives.
    void FrameAgain() { QMetaObject::invokeMethod(this, &QQuickItem::update, Qt::QueuedConnection); }

    /// An image made for this window's pixel ratio, in the middle of the item.
    Sprites Centred(const QImage& image, double pixelRatio) const;
    /// The same in the middle of a box of the item, on whole pixels.
    static Sprite CentredIn(const QImage& image, const QRectF& box, double pixelRatio);

    void geometryChange(const QRectF& next, const QRectF& previous) override;

private:
    friend class SpriteGroup;

    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    /// Whether it paints the sprite items inside it, as `SpriteGroup` does.
    virtual bool IsGroup() const { return false; }
    /// The nearest group around the item, which paints it; none when it paints itself.
    SpriteItem* Group() const;

    bool isPostponed = false;
    /// What the group painted of it last, and whether that is out of date.
    Sprites gathered;
    bool isGatheredStale = true;
};
}
