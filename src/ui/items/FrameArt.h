#pragma once

#include "shell/widgets/WidgetView.h"
#include "ui/items/SpriteItem.h"

#include <QColor>
#include <QPointer>

namespace ui
{
/// The frame of a rarity around a drawing, with its stars: one item and one node, since a screen of gear shows dozens
/// of them.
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
    /// A `shell::SkinParts`. While it has pieces, they stand in the frame like a little figure, over the drawing: the
    /// helmet on the armor, with the shield and the sword at its sides. Drawn here rather than as pictures of their
    /// own, since a tab of skins changes every cell of the inventory between gear and skin at once.
    Q_PROPERTY(shell::WidgetView* skin READ GetSkin WRITE SetSkin NOTIFY skinChanged)

public:
    explicit FrameArt(QQuickItem* parent = nullptr);

    shell::WidgetView* GetSkin() const { return skin; }
    void SetSkin(shell::WidgetView* next);

Q_SIGNALS:
    void iconChanged();
    void starsChanged();
    void showsStarsChanged();
    void tintChanged();
    void skinChanged();

private:
    Sprites Frame(ArtWindow& window) override;
    /// Hears from the skin's pieces that it has not heard from yet.
    void HearPieces();

    QString icon;
    int stars = 0;
    bool showsStars = true;
    QColor tint = Qt::transparent;
    QPointer<shell::WidgetView> skin;
    /// How many of the skin's rows it hears from. A list never loses rows, only hides them.
    int heardPieces = 0;
};
}
