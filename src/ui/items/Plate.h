#pragma once

#include "ui/items/SpriteItem.h"

#include <QColor>

namespace ui
{
/// The outlined, rounded body of a button, a cell or a well, painted once into a texture.
class Plate : public ui::SpriteItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER color NOTIFY changed)
    /// The darker edge along the bottom.
    Q_PROPERTY(QColor lipColor MEMBER lipColor NOTIFY changed)
    Q_PROPERTY(double lip MEMBER lip NOTIFY changed)
    /// With one, the plate gets its top gloss and its corner glint.
    Q_PROPERTY(QColor glossColor MEMBER glossColor NOTIFY changed)
    /// With one, the face glows in this colour from its middle.
    Q_PROPERTY(QColor glowColor MEMBER glowColor NOTIFY changed)
    Q_PROPERTY(QColor outlineColor MEMBER outlineColor NOTIFY changed)
    Q_PROPERTY(double outline MEMBER outline NOTIFY changed)
    Q_PROPERTY(double radius MEMBER radius NOTIFY changed)

public:
    explicit Plate(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void changed();

private:
    Sprites Frame(ArtWindow& window) override;
    QImage Paint(double pixelRatio) const;

    QColor color = 0x54384C;
    QColor lipColor = Qt::transparent;
    QColor glossColor = Qt::transparent;
    QColor glowColor = Qt::transparent;
    QColor outlineColor = ink;
    double lip = 0;
    double outline = 4;
    double radius = 18;
};
}
