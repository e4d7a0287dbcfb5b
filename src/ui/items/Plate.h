#pragma once

#include "ui/items/SpriteItem.h"

#include "ui/art/Artwork.h"

#include <QColor>

namespace ui
{
/// How a plate looks; see `Plate`.
struct PlateLook
{
    QColor color = 0x54384C;
    QColor lipColor = Qt::transparent;
    QColor glossColor = Qt::transparent;
    QColor glowColor = Qt::transparent;
    QColor outlineColor = ink;
    double lip = 0;
    double outline = 4;
    double radius = 18;
};

/// A plate of that size in item units, painted once for as long as it is recently used.
QImage PlateImage(Artwork& artwork, const PlateLook& look, QSizeF size, double pixelRatio);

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

    QColor color = PlateLook().color;
    QColor lipColor = PlateLook().lipColor;
    QColor glossColor = PlateLook().glossColor;
    QColor glowColor = PlateLook().glowColor;
    QColor outlineColor = PlateLook().outlineColor;
    double lip = PlateLook().lip;
    double outline = PlateLook().outline;
    double radius = PlateLook().radius;
};
}
