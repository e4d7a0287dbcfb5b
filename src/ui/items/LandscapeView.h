#pragma once

#include "ui/art/BackdropPainter.h"
#include "ui/items/SpriteItem.h"

namespace ui
{
/// A still picture of a landscape with rounded corners, cut off just below the ground.
class LandscapeView : public ui::SpriteItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString landscape MEMBER landscape NOTIFY changed)
    Q_PROPERTY(QString mood MEMBER mood NOTIFY changed)

public:
    explicit LandscapeView(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void changed();

private:
    Sprites Frame(ArtWindow& window) override;
    void Release() override;
    /// The painted layers, scaled to the picture.
    Sprites Layers(QSize pixels) const;

    QString landscape;
    QString mood = "day";
    QImage picture;
    /// The layers painted so far, while a new picture is made over several frames.
    std::optional<BackdropPainter> backdrop;
    QSize backdropPixels;
    /// The layers being laid into one picture aside.
    std::optional<std::future<QImage>> composing;
};
}
