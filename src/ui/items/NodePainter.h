#pragma once

#include <QSGRenderNode>

class QPainter;
class QQuickWindow;

namespace ui
{
/// The software renderer's painter, set for a node of its window to paint in the node's own coordinates, under the
/// clips of the items around it and at its opacity. Null when the node lies wholly outside those clips.
QPainter* PainterFor(const QSGRenderNode& node, const QSGRenderNode::RenderState& state, QQuickWindow& window);
}
