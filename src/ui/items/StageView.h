#pragma once

#include "ui/art/StagePainter.h"
#include "ui/items/SpriteItem.h"

namespace ui
{
/// The world, filling the item's height. It is redrawn after every frame of the game, unless the stage is hidden, a
/// panel covers nearly all of it (`ArtWindow::cover`), or the frame collected the script engine's garbage.
class StageView : public ui::SpriteItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit StageView(QQuickItem* parent = nullptr) : SpriteItem(parent) {}

private:
    Sprites Frame(ArtWindow& window) override;
    void Attach(ArtWindow& window) override;
    bool IsOpaqueCrowd() const override { return true; }

    std::optional<StagePainter> painter;
};
}
