/*
 * Makes one still picture of a landscape and keeps it until a property or its size in pixels
 * changes. Frame works in stages held in members: the backdrop's layers are painted, then laid
 * into one picture, then shown. While work is spread, an unfinished stage postpones the item and
 * returns nothing, and the next call goes on from there.
 */
#include "ui/items/LandscapeView.h"

#include "ui/art/Crew.h"
#include "ui/window/ArtWindow.h"

#include <QPainter>

namespace ui
{
namespace
{
// The landscape's height in its own units: a picture 300 pixels high is drawn at scale 0.5, and at
// 400 pixels wide it shows 800 units.
constexpr double shownHeight = 600;
constexpr double cornerRadius = 12;

/// The layers in one picture, with its corners rounded off.
QImage Compose(const Sprites& layers, QSize pixels, double radius, Crew& crew)
{
    QImage scene(pixels, QImage::Format_ARGB32_Premultiplied);
    scene.fill(Qt::transparent);
    QImage rounded = scene.copy();
    {
        // This painter must end before the scene serves as a brush below, hence the inner block.
        QPainter painter(&scene);
        ui::Paint(painter, layers, crew);
    }
    QPainter painter(&rounded);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(scene);
    painter.drawRoundedRect(rounded.rect(), radius, radius);
    return rounded;
}
}

LandscapeView::LandscapeView(QQuickItem* parent) : SpriteItem(parent)
{
    connect(this, &LandscapeView::changed, this,
            [this]
            {
                // Frame compares only sizes, so without this an old picture of the same size would
                // stay.
                Release();
                Changed();
            });
}

void LandscapeView::Release()
{
    picture = {};
    backdrop.reset();
    composing.reset();
}

Sprites LandscapeView::Frame(ArtWindow& window)
{
    const QSize pixels = (size() * window.PixelRatio()).toSize();
    if (landscape.isEmpty() || pixels.isEmpty())
        return {};
    if (picture.size() != pixels)
    {
        // Each layer can take milliseconds, so while work is spread they are painted aside, like other new pictures.
        if (!backdrop || backdropPixels != pixels)
        {
            backdrop.emplace(window.stage.library.GetLandscape(landscape.toStdString(), mood.toStdString()),
                             pixels.height() / shownHeight);
            backdropPixels = pixels;
            composing.reset();
        }
        if (window.spreadsWork)
            backdrop->PaintLayersAside(window.artwork);
        else
            while (backdrop->PaintLayer(window.artwork))
            {
            }
        if (!backdrop->IsPainted())
        {
            Postpone();
            return {};
        }
        const double radius = cornerRadius * window.PixelRatio();
        if (!window.spreadsWork)
            picture = Compose(Layers(pixels), pixels, radius, window.crew);
        else
        {
            // Laying the layers into one picture takes a millisecond or two as well.
            if (!composing)
                composing = window.artwork.Start(
                    [layers = Layers(pixels), pixels, radius]
                    {
                        // The job runs beside the frame, so it brings its own crew and holds its
                        // own list of layers instead of reaching into the window or the item.
                        Crew alone(0);
                        return Compose(layers, pixels, radius, alone);
                    });
            if (!IsDone(*composing))
            {
                Postpone();
                return {};
            }
            std::future<QImage> composed = std::move(*composing);
            composing.reset();
            picture = composed.get();
            window.FillFrame();
        }
        backdrop.reset();
    }
    return Centred(picture, window.PixelRatio());
}

Sprites LandscapeView::Layers(QSize pixels) const
{
    const double scale = pixels.height() / shownHeight;
    const BackdropPainter::View view{.width = pixels.width() / scale, .time = 0, .snapsToPixels = true};
    Sprites sprites;
    backdrop->AddBack(sprites, view);
    backdrop->AddFront(sprites, view);
    // The scale comes after the sprite's own transform, so offsets shrink too: 100 units across
    // become 50 pixels at 0.5.
    for (Sprite& sprite : sprites)
        sprite.transform *= QTransform::fromScale(scale, scale);
    return sprites;
}
}
