#pragma once

#include "ui/items/SpriteItem.h"

#include <QColor>

namespace ui
{
/// A drawing, as large as fits into the item and sharp at any scale.
class Art : public ui::SpriteItem
{
    Q_OBJECT
    QML_ELEMENT
    /// Such as "icons/coin"; empty for none.
    Q_PROPERTY(QString source MEMBER source NOTIFY changed)
    /// Mixed into the drawing by its alpha: grey for what is locked, black for a silhouette.
    Q_PROPERTY(QColor tint MEMBER tint NOTIFY changed)
    /// The share of the screen's pixels that it is drawn with, and then scaled up: less for a soft drawing, such as
    /// rays, that takes long to draw and loses nothing by it.
    Q_PROPERTY(double detail MEMBER detail NOTIFY changed)

public:
    explicit Art(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void changed();

private:
    Sprites Frame(ArtWindow& window) override;

    QString source;
    QColor tint = Qt::transparent;
    double detail = 1;
};
}
