/*
 * Fills an item's box with one colour, through a node that depends on the renderer. In software,
 * ShadeNode keeps its own colour and box for render, which blends straight into the target image
 * where it can and otherwise leaves the fill to the painter. Changes of colour or size ask for an
 * update, which refreshes the node or drops it when the item is empty.
 */
#include "ui/items/Shade.h"

#include "ui/art/Blit.h"
#include "ui/items/NodePainter.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGRectangleNode>
#include <QSGRenderNode>

namespace ui
{
namespace
{
class ShadeNode : public QSGRenderNode
{
public:
    explicit ShadeNode(QQuickWindow& window) : window(window) {}

    void Show(const QColor& next, const QRectF& itemBox)
    {
        color = next;
        box = itemBox;
        markDirty(DirtyMaterial);
    }

private:
    void render(const RenderState* state) override
    {
        QPainter* const on = PainterFor(*this, *state, window);
        if (on == nullptr)
            return;
        QPainter& painter = *on;
        const auto* const target = dynamic_cast<const QImage*>(painter.device());
        const QTransform toPixels = painter.deviceTransform();
        // Turned or sheared, the box is no longer an upright rectangle of pixels, so the painter
        // fills it, as it does on a device that is no fitting image.
        if (target == nullptr || !CanBlitOn(*target) || toPixels.type() > QTransform::TxScale)
        {
            painter.fillRect(box, color);
            return;
        }
        // Under this, the painter's own coordinates are the target's pixels, and so are those of its clip.
        painter.setWorldTransform(toPixels.inverted() * painter.worldTransform());
        // A reach from 10.4 to 20.6 covers the pixels 10 to 20; QRect counts its last pixel in,
        // hence the minus one below.
        const QRectF reach = toPixels.mapRect(box);
        // The pixels whose middles lie inside, as QPainter fills them.
        const QRect pixels(QPoint(qRound(reach.left()), qRound(reach.top())),
                           QPoint(qRound(reach.right()) - 1, qRound(reach.bottom()) - 1));
        // Without clipping the painter's region is empty, and meeting it would leave nothing to
        // fill.
        const QRegion clip = painter.hasClipping() ? painter.clipRegion() & pixels : QRegion(pixels);
        // FillOver goes past the painter, so its opacity is worked in here: alpha 128 at opacity
        // 0.5 becomes 64.
        const int alpha = qRound(color.alphaF() * painter.opacity() * 255);
        FillOver(*target, clip, qPremultiply(qRgba(color.red(), color.green(), color.blue(), alpha)));
    }

    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return box; }

    QQuickWindow& window;
    QColor color;
    QRectF box;
};
}

Shade::Shade(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(this, &Shade::colorChanged, this, &QQuickItem::update);
}

QSGNode* Shade::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    if (size().isEmpty())
    {
        delete oldNode;
        return nullptr;
    }
    if (window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software)
    {
        // The cast relies on the window keeping its graphics API, so that an old node came from
        // this same branch.
        auto* const node = oldNode != nullptr ? static_cast<ShadeNode*>(oldNode) : new ShadeNode(*window());
        node->Show(color, boundingRect());
        return node;
    }
    auto* const node = oldNode != nullptr ? static_cast<QSGRectangleNode*>(oldNode) : window()->createRectangleNode();
    node->setRect(boundingRect());
    node->setColor(color);
    return node;
}

void Shade::geometryChange(const QRectF& next, const QRectF& previous)
{
    QQuickItem::geometryChange(next, previous);
    // The box is in the item's own coordinates, so a mere move needs no new one.
    if (next.size() != previous.size())
        update();
}
}
