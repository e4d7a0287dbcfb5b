#pragma once

#include "shell/widgets/WidgetView.h"
#include "ui/art/FigurePainter.h"
#include "ui/items/SpriteItem.h"

#include <QPointer>

namespace ui
{
/// Shows the figure of a `shell::Portrait`, standing on the item's bottom edge.
class FigureView : public ui::SpriteItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(shell::WidgetView* widget READ GetWidget WRITE SetWidget NOTIFY changed)
    /// The clip that it plays over and over; without one it stands at rest.
    Q_PROPERTY(QString clipName MEMBER clipName NOTIFY changed)
    /// The size against its drawings, with its origin in the middle of the bottom edge. At 0 it is fitted into the
    /// item.
    Q_PROPERTY(double zoom MEMBER zoom NOTIFY changed)
    Q_PROPERTY(bool mirrored MEMBER isMirrored NOTIFY changed)

public:
    explicit FigureView(QQuickItem* parent = nullptr);

    shell::WidgetView* GetWidget() const { return widget; }
    void SetWidget(shell::WidgetView* next);

Q_SIGNALS:
    void changed();

private:
    Sprites Frame(ArtWindow& window) override;
    void Attach(ArtWindow& window) override;
    void Release() override;
    bool Dress(ArtWindow& window);

    QPointer<shell::WidgetView> widget;
    QString clipName;
    double zoom = 0;
    bool isMirrored = false;

    std::optional<FigurePainter> painter;
    /// Absent until the next frame whenever the figure has changed.
    std::optional<engine::Animator> animator;
    /// What it wears, and on which skeleton.
    const engine::Skeleton* dressed = nullptr;
    engine::Outfit outfit;
    /// What it covers at rest, once it has been measured.
    std::optional<QRectF> extent;
    double lastTime = 0;
};
}
