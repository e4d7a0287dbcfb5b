#include "ui/items/SpriteItem.h"

#include "engine/core/Log.h"
#include "ui/items/NodePainter.h"
#include "ui/window/ArtWindow.h"

#include <QPainter>
#include <QSGImageNode>
#include <QSGRenderNode>
#include <QSGTexture>

namespace ui
{
namespace
{
/// The sprites as image nodes, for a renderer with a graphics API. Keeps a pool of nodes and the textures that they
/// show, and changes only what differs from the last frame.
class SpriteNodes : public QSGTransformNode
{
public:
    ~SpriteNodes() override { Shrink(0); }

    void Show(const Sprites& sprites, QQuickWindow& window)
    {
        ++frame;
        Shrink(sprites.size());
        for (std::size_t i = 0; i < sprites.size(); ++i)
        {
            const Sprite& sprite = sprites[i];
            const bool isNew = i == pool.size();
            if (isNew)
                pool.push_back({new QSGTransformNode, new QSGOpacityNode, window.createImageNode()});
            const Chain& chain = pool[i];

            if (QSGTexture* const texture = TextureOf(sprite.raster.image, window); chain.image->texture() != texture)
            {
                chain.image->setTexture(texture);
                chain.image->setSourceRect({{}, QSizeF(texture->textureSize())});
            }
            if (chain.image->rect() != sprite.raster.bounds)
                chain.image->setRect(sprite.raster.bounds);
            if (const auto filter = sprite.isSmooth ? QSGTexture::Linear : QSGTexture::Nearest;
                chain.image->filtering() != filter)
                chain.image->setFiltering(filter);
            if (const QMatrix4x4 matrix(sprite.transform); chain.transform->matrix() != matrix)
                chain.transform->setMatrix(matrix);
            chain.opacity->setOpacity(sprite.opacity);

            if (isNew)
            {
                chain.opacity->appendChildNode(chain.image);
                chain.transform->appendChildNode(chain.opacity);
                appendChildNode(chain.transform);
            }
        }
        // A small picture that is out of sight for a moment, such as a blink, keeps its texture.
        std::erase_if(textures,
                      [&](const auto& entry)
                      {
                          const QSize size = entry.second.texture->textureSize();
                          const bool isKept = sprites.size() > 1 && std::max(size.width(), size.height()) < 512;
                          return frame - entry.second.lastFrame > (isKept ? 120 : 0);
                      });
    }

private:
    // Each node is owned by its parent.
    struct Chain
    {
        QSGTransformNode* transform;
        QSGOpacityNode* opacity;
        QSGImageNode* image;
    };

    struct Texture
    {
        std::unique_ptr<QSGTexture> texture;
        std::uint64_t lastFrame = 0;
    };

    void Shrink(std::size_t count)
    {
        for (; pool.size() > count; pool.pop_back())
            delete pool.back().transform;
    }

    QSGTexture* TextureOf(const QImage& image, QQuickWindow& window)
    {
        Texture& entry = textures[image.cacheKey()];
        if (!entry.texture)
            entry.texture.reset(window.createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
        entry.lastFrame = frame;
        return entry.texture.get();
    }

    std::vector<Chain> pool;
    std::unordered_map<qint64, Texture> textures;
    std::uint64_t frame = 0;
};

/// In software an item's sprites are one node that paints them itself (`Paint`). The renderer spends more on keeping
/// track of a node than on painting a small one, and its own painting of a scaled picture is slower than `Blit`, which
/// also shares a large area out among the crew.
class CrowdNode : public QSGRenderNode
{
public:
    explicit CrowdNode(ArtWindow& window) : window(window) {}

    /// An opaque crowd covers the item's box; any other covers its sprites, which may reach beyond the item.
    void Show(Sprites next, const QRectF& itemBox, bool isCrowdOpaque)
    {
        sprites = std::move(next);
        isOpaque = isCrowdOpaque;
        box = itemBox;
        if (!isOpaque)
            for (const Sprite& sprite : sprites)
                box |= sprite.transform.mapRect(sprite.raster.bounds);
        markDirty(DirtyMaterial);
    }

private:
    void render(const RenderState* state) override
    {
        if (QPainter* const painter = PainterFor(*this, *state, window))
            Paint(*painter, sprites, window.crew);
    }

    RenderingFlags flags() const override
    {
        return isOpaque ? BoundedRectRendering | OpaqueRendering : RenderingFlags(BoundedRectRendering);
    }
    QRectF rect() const override { return box; }

    ArtWindow& window;
    Sprites sprites;
    bool isOpaque = false;
    QRectF box;
};

template <class Node, class... Args>
Node& Reuse(std::unique_ptr<QSGNode>& node, Args&... args)
{
    if (!node)
        node = std::make_unique<Node>(args...);
    return static_cast<Node&>(*node);
}
}

SpriteItem::SpriteItem(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

Sprites SpriteItem::Centred(const QImage& image, double pixelRatio) const
{
    return {CentredIn(image, boundingRect(), pixelRatio)};
}

Sprite SpriteItem::CentredIn(const QImage& image, const QRectF& box, double pixelRatio)
{
    const QSizeF spare = box.size() * pixelRatio - QSizeF(image.size());
    const QPointF corner =
        box.topLeft() + QPointF(std::round(spare.width() / 2), std::round(spare.height() / 2)) / pixelRatio;
    return {.raster = {image, {corner, QSizeF(image.size()) / pixelRatio}}};
}

void SpriteItem::Changed()
{
    if (SpriteItem* const group = Group())
    {
        isGatheredStale = true;
        group->Changed();
    }
    else
        update();
}

SpriteItem* SpriteItem::Group() const
{
    for (QQuickItem* outer = parentItem(); outer != nullptr; outer = outer->parentItem())
        if (SpriteItem* const group = Of(*outer); group != nullptr && group->IsGroup())
            return group;
    return nullptr;
}

void SpriteItem::geometryChange(const QRectF& next, const QRectF& previous)
{
    QQuickItem::geometryChange(next, previous);
    if (next.size() != previous.size())
        Changed();
}

QSGNode* SpriteItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    std::unique_ptr<QSGNode> node(oldNode);
    auto* const artWindow = qobject_cast<ArtWindow*>(window());
    if (artWindow == nullptr || !isVisible() || size().isEmpty() || Group() != nullptr)
    {
        if (artWindow != nullptr)
            artWindow->Discard(std::move(node));
        return nullptr;
    }
    // A new picture can cost milliseconds, so once a frame has painted enough of them the rest wait for the next: a new
    // item then appears a frame later, and one that has changed keeps its last picture until then.
    if (!IsOpaqueCrowd() && artWindow->IsFrameFull())
    {
        FrameAgain();
        return node.release();
    }
    engine::RunGuarded(
        [&]
        {
            Sprites sprites = Frame(*artWindow);
            if (std::exchange(isPostponed, false))
                FrameAgain();
            else if (artWindow->IsSoftware())
                Reuse<CrowdNode>(node, *artWindow).Show(std::move(sprites), boundingRect(), IsOpaqueCrowd());
            else
                Reuse<SpriteNodes>(node).Show(sprites, *artWindow);
        });
    return node.release();
}

void SpriteItem::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged)
    {
        if (!data.boolValue)
        {
            Release();
            gathered.clear();
        }
        Changed();
    }
    if (auto* const artWindow = change == ItemSceneChange ? qobject_cast<ArtWindow*>(data.window) : nullptr)
    {
        disconnect(artWindow, nullptr, this, nullptr);
        connect(artWindow, &ArtWindow::scaleChanged, this, &SpriteItem::Changed);
        Attach(*artWindow);
    }
}
}
