#include "ui/items/LandscapeView.h"

#include "ui/window/ArtWindow.h"

#include <QPainter>

namespace ui
{
namespace
{
constexpr double shownHeight = 600;
constexpr double cornerRadius = 12;
}

LandscapeView::LandscapeView(QQuickItem* parent) : SpriteItem(parent)
{
    connect(this, &LandscapeView::changed, this,
            [this]
            {
                Release();
                Changed();
            });
}

void LandscapeView::Release()
{
    picture = {};
    backdrop.reset();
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
            backdrop.emplace(
                engine::Landscape::Load(window.stage.library.content, landscape.toStdString(), mood.toStdString()),
                pixels.height() / shownHeight);
            backdropPixels = pixels;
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
        picture = Compose(window, pixels);
        backdrop.reset();
    }
    return Centred(picture, window.PixelRatio());
}

QImage LandscapeView::Compose(ArtWindow& window, QSize pixels) const
{
    const double scale = pixels.height() / shownHeight;
    const BackdropPainter::View view{.width = pixels.width() / scale, .time = 0, .snapsToPixels = true};
    Sprites sprites;
    backdrop->AddBack(sprites, view);
    backdrop->AddFront(sprites, view);
    for (Sprite& sprite : sprites)
        sprite.transform *= QTransform::fromScale(scale, scale);

    QImage scene(pixels, QImage::Format_ARGB32_Premultiplied);
    scene.fill(Qt::transparent);
    QImage rounded = scene.copy();
    {
        QPainter painter(&scene);
        ui::Paint(painter, sprites, window.crew);
    }
    QPainter painter(&rounded);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(scene);
    const double radius = cornerRadius * window.PixelRatio();
    painter.drawRoundedRect(rounded.rect(), radius, radius);
    return rounded;
}
}
