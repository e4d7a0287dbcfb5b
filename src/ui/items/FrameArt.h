#pragma once

#include "ui/items/SpriteItem.h"

#include <QColor>

namespace ui
{
/// The frame of a rarity around a drawing, with its stars: one item and, in software, one node, since a screen of gear
/// shows dozens of them.
class FrameArt : public ui::SpriteItem
{
    Q_OBJECT
    QML_ELEMENT
    /// Such as "icons/coin"; empty for none.
    Q_PROPERTY(QString icon MEMBER icon NOTIFY iconChanged)
    /// From 0, the grey of an empty slot, to 3 and more, of which the frame shows the first three.
    Q_PROPERTY(int stars MEMBER stars NOTIFY starsChanged)
    Q_PROPERTY(bool showsStars MEMBER showsStars NOTIFY showsStarsChanged)
    /// Mixed into the drawing by its alpha.
    Q_PROPERTY(QColor tint MEMBER tint NOTIFY tintChanged)

public:
    explicit FrameArt(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void iconChanged();
    void starsChanged();
    void showsStarsChanged();
    void tintChanged();

private:
    Sprites Frame(ArtWindow& window) override;

    QString icon;
    int stars = 0;
    bool showsStars = true;
    QColor tint = Qt::transparent;
};
}
