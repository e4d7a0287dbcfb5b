#include "ui/items/SpriteGroup.h"

#include "ui/window/ArtWindow.h"

#include <algorithm>
#include <cmath>

namespace ui
{
namespace
{
/// Cuts a sprite down to the part of it that lies inside `clip`, both in the group's coordinates. A turned sprite is
/// left whole. Returns whether anything is left.
bool Clip(Sprite& sprite, const QRectF& clip)
{
    const QImage& image = sprite.raster.image;
    const QTransform fromPixels = sprite.raster.FromPixels();
    const QTransform placed = fromPixels * sprite.transform;
    if (placed.type() > QTransform::TxScale)
        return true;
    if (clip.contains(placed.mapRect(QRectF(image.rect()))))
        return true;
    // The edges of a clip lie on whole pixels, as the software renderer sets them.
    const QRectF inImage = placed.inverted().mapRect(clip);
    const QRect kept = QRect(QPoint(qRound(inImage.left()), qRound(inImage.top())),
                             QPoint(qRound(inImage.right()) - 1, qRound(inImage.bottom()) - 1)) &
                       image.rect();
    if (kept.isEmpty())
        return false;
    sprite.raster = {image.copy(kept), fromPixels.mapRect(QRectF(kept))};
    return true;
}
}

SpriteGroup::~SpriteGroup()
{
    // The items inside go after this part of the group, and what they tell it then would find it gone.
    for (const QQuickItem* const item : std::as_const(followed))
        disconnect(item, nullptr, this, nullptr);
}

void SpriteGroup::componentComplete()
{
    SpriteItem::componentComplete();
    Follow(*this);
}

void SpriteGroup::FollowNewChildren(const QQuickItem& item)
{
    if (!FollowsChildrenOf(item))
        return;
    for (QQuickItem* const child : item.childItems())
        Follow(*child);
}

bool SpriteGroup::FollowsChildrenOf(const QQuickItem& item) const
{
    // A group inside follows its own items, and tells this one when it has changed.
    return &item == this || qobject_cast<const SpriteGroup*>(&item) == nullptr;
}

void SpriteGroup::Follow(QQuickItem& item)
{
    if (followed.contains(&item))
        return;
    followed.insert(&item);
    connect(&item, &QObject::destroyed, this, [this, &item] { followed.remove(&item); });
    for (const auto signal : {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::widthChanged,
                              &QQuickItem::heightChanged, &QQuickItem::zChanged, &QQuickItem::scaleChanged,
                              &QQuickItem::rotationChanged, &QQuickItem::opacityChanged, &QQuickItem::visibleChanged})
        connect(&item, signal, this, &SpriteGroup::Changed);
    connect(&item, &QQuickItem::clipChanged, this, &SpriteGroup::Changed);
    // Not through `sender()`, which goes through every connection to the group: unmaking a screen's items, which
    // changes the children of each, took several milliseconds in it.
    connect(&item, &QQuickItem::childrenChanged, this,
            [this, &item]
            {
                FollowNewChildren(item);
                Changed();
            });
    if (FollowsChildrenOf(item))
        for (QQuickItem* const child : item.childItems())
            Follow(*child);
}

Sprites SpriteGroup::Frame(ArtWindow& window)
{
    isBehind = false;
    fromWindow = itemTransform(nullptr, nullptr).inverted();
    Sprites sprites;
    Gather(*this, 1, std::nullopt, window, sprites);
    if (isBehind)
        QMetaObject::invokeMethod(this, &SpriteGroup::Changed, Qt::QueuedConnection);
    return sprites;
}

void SpriteGroup::Gather(QQuickItem& item, double opacity, std::optional<QRectF> clip, ArtWindow& window,
                         Sprites& sprites)
{
    if (&item != this)
    {
        if (!item.isVisible() || item.opacity() <= 0)
            return;
        opacity *= item.opacity();
        if (item.clip())
        {
            const QRectF box = item.mapRectToItem(this, item.boundingRect());
            clip = clip ? *clip & box : box;
        }
    }
    SpriteItem* const spriteItem = &item != this ? Of(item) : nullptr;
    // A group inside paints all that it holds as its own sprites.
    if (spriteItem != nullptr && qobject_cast<SpriteGroup*>(&item) != nullptr)
    {
        Add(*spriteItem, opacity, clip, window, sprites);
        return;
    }
    // Qt Quick paints the children in the order of their z, those below zero before the item itself.
    QList<QQuickItem*> children = item.childItems();
    const auto isBelow = [](const QQuickItem* left, const QQuickItem* right) { return left->z() < right->z(); };
    if (!std::is_sorted(children.cbegin(), children.cend(), isBelow))
        std::stable_sort(children.begin(), children.end(), isBelow);
    const auto above =
        std::find_if(children.cbegin(), children.cend(), [](const QQuickItem* child) { return child->z() >= 0; });
    for (auto child = children.cbegin(); child != above; ++child)
        Gather(**child, opacity, clip, window, sprites);
    if (spriteItem != nullptr)
        Add(*spriteItem, opacity, clip, window, sprites);
    for (auto child = above; child != children.cend(); ++child)
        Gather(**child, opacity, clip, window, sprites);
}

void SpriteGroup::Add(SpriteItem& item, double opacity, const std::optional<QRectF>& clip, ArtWindow& window,
                      Sprites& sprites)
{
    if (item.size().isEmpty())
        return;
    // Once a frame has painted enough new pictures, the rest wait for the next, as they do outside a group.
    if (item.isGatheredStale && window.IsFrameFull())
        isBehind = true;
    else if (item.isGatheredStale)
    {
        Sprites next = item.Frame(window);
        if (std::exchange(item.isPostponed, false))
            isBehind = true;
        else
        {
            item.gathered = std::move(next);
            item.isGatheredStale = false;
        }
    }
    QTransform toGroup = item.itemTransform(nullptr, nullptr) * fromWindow;
    // An item that is only moved lies on whole pixels, as the renderer places it when it paints it as a node.
    if (toGroup.type() <= QTransform::TxTranslate)
    {
        const double ratio = window.PixelRatio();
        toGroup = QTransform::fromTranslate(std::round(toGroup.dx() * ratio) / ratio,
                                            std::round(toGroup.dy() * ratio) / ratio);
    }
    for (Sprite sprite : item.gathered)
    {
        sprite.transform *= toGroup;
        sprite.opacity = static_cast<float>(sprite.opacity * opacity);
        if (!clip || Clip(sprite, *clip))
            sprites.push_back(std::move(sprite));
    }
}
}
