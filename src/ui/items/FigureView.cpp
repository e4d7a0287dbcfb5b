/*
 * Poses a portrait's figure and turns it into sprites. A change of the widget or a property drops
 * the animator, and the next `Frame` calls `Dress` to read the portrait again and restart the
 * clip. The pictures and the measured extent outlast this as long as skeleton and outfit stay the
 * same. `Attach` must come before the first frame, as it creates the painter.
 */
#include "ui/items/FigureView.h"

#include "shell/widgets/Widgets.h"
#include "ui/window/ArtWindow.h"

namespace ui
{
FigureView::FigureView(QQuickItem* parent) : SpriteItem(parent)
{
    connect(this, &FigureView::changed, this,
            [this]
            {
                animator.reset();
                Changed();
            });
}

void FigureView::SetWidget(shell::WidgetView* next)
{
    // Without this the former widget would go on resetting the figure.
    if (widget)
        disconnect(widget, nullptr, this, nullptr);
    widget = next;
    if (widget)
        connect(widget, &shell::WidgetView::changed, this, &FigureView::changed);
    Q_EMIT changed();
}

void FigureView::Attach(ArtWindow& window)
{
    painter.emplace(window.artwork);
    connect(&window, &ArtWindow::advanced, this,
            [this, &window]
            {
                // A figure without a clip stands still and needs no new frame as time passes.
                if (isVisible() && !clipName.isEmpty() && !window.HasCollectedGarbage())
                    Changed();
            });
}

void FigureView::Release()
{
    if (painter)
        painter->Release();
}

bool FigureView::Dress(ArtWindow& window)
{
    const auto* const portrait = widget ? dynamic_cast<const shell::Portrait*>(&widget->widget) : nullptr;
    if (portrait == nullptr || portrait->GetState().icon.empty())
        return false;
    const engine::Skeleton& skeleton = window.stage.library.GetSkeleton(portrait->GetState().icon);
    engine::Outfit next = skeleton.Compose(portrait->Skins());
    // A figure told of a change that leaves it as it was, as when the screen around it is filled again, keeps its
    // pictures.
    if (&skeleton != dressed || next != outfit)
    {
        dressed = &skeleton;
        outfit = std::move(next);
        extent.reset();
        painter->Release();
    }
    animator.emplace(skeleton);
    if (!clipName.isEmpty())
        animator->Play(clipName.toStdString(), true);
    // The clip starts now, so the first `Advance` after dressing moves it by 0 seconds.
    lastTime = window.stage.Time();
    return true;
}

Sprites FigureView::Frame(ArtWindow& window)
{
    if (!animator && !Dress(window))
        return {};
    const double now = window.stage.Time();
    animator->Advance(static_cast<float>(now - std::exchange(lastTime, now)));

    const bool isFitted = zoom <= 0;
    if (isFitted && !extent)
    {
        extent = window.spreadsWork ? painter->ExtentAside(*dressed, outfit)
                                    : std::optional(painter->Extent(*dressed, outfit));
        if (!extent)
        {
            Postpone();
            return {};
        }
    }
    // The tighter side decides: an extent of 50 by 160 in an item of 100 by 200 gives 1.25, not 2.
    const double scale = isFitted ? std::min(width() / extent->width(), height() / extent->height()) : zoom;
    QTransform transform(isMirrored ? -scale : scale, 0, 0, scale, width() / 2, height());
    // Brings the middle of the extent's bottom edge to the origin, which the transform has put in
    // the middle of the item's bottom edge. Mirroring turns about that same point, so the figure
    // stays centred.
    if (isFitted)
        transform.translate(-extent->center().x(), -extent->bottom());

    // A figure's parts are many new pictures: they are drawn aside, all at once, and the figure shows when all of them
    // are ready.
    const double resolution = scale * window.PixelRatio();
    if (window.spreadsWork && !painter->PrepareAside(outfit, resolution))
    {
        Postpone();
        return {};
    }
    Sprites sprites;
    painter->Add(sprites, *animator, outfit, {transform, resolution});
    return sprites;
}
}
