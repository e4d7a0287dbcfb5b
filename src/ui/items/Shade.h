#pragma once

#include <QColor>
#include <QQuickItem>

namespace ui
{
/// A see-through rectangle of one colour that lies over much of the screen, such as a dialog's shade. In software it
/// blends its colour itself (`FillOver`), and elsewhere it is a plain rectangle node.
class Shade : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER color NOTIFY colorChanged)

public:
    explicit Shade(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void colorChanged();

private:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& next, const QRectF& previous) override;

    QColor color = Qt::transparent;
};
}
