/*
 * Fetches the painter that the software renderer shares among its nodes and sets clip, transform
 * and opacity on it for one node.
 */
#include "ui/items/NodePainter.h"

#include <QPainter>
#include <QQuickWindow>

namespace ui
{
QPainter* PainterFor(const QSGRenderNode& node, const QSGRenderNode::RenderState& state, QQuickWindow& window)
{
    auto& painter = *static_cast<QPainter*>(
        window.rendererInterface()->getResource(&window, QSGRendererInterface::PainterResource));
    if (const QRegion* const clip = state.clipRegion(); clip != nullptr)
    {
        if (clip->isEmpty())
            return nullptr;
        painter.setClipRegion(*clip);
    }
    // Replaces the former transform, so nothing from another node adds up.
    painter.setTransform(node.matrix()->toTransform());
    painter.setOpacity(node.inheritedOpacity());
    return &painter;
}
}
