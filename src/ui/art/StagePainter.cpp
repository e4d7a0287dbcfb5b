/*
 * Builds one frame as a list of sprites, back to front. `Frame` drops what was kept for another
 * backdrop or pixel ratio and sets `view`, on which `ToScreen`, `IsNearView` and `AddPlaced` rely.
 * It then lets the visible actors call back the `Visit` for their kind, with the bursts and the
 * backdrop's front between the lower and the upper layers and the floating texts on top. All of
 * them append to the shared `sprites`, so the order of the calls is the order of painting.
 */
#include "ui/art/StagePainter.h"

#include "ui/art/CacheKey.h"
#include "ui/art/Lettering.h"

#include <QPainter>

#include <numbers>

namespace ui
{
namespace
{
using engine::pixelsPerUnit;

constexpr double halfHeight = engine::viewHeight / 2 * pixelsPerUnit;
// How far beyond the left or right edge the middle of a burst, an emitter or a text may lie before
// it is skipped, in the picture's own pixels.
constexpr double effectReach = 400;
// How far a figure is pushed back, against the way it faces, while its flash is at full strength.
constexpr double recoilDistance = 12;
constexpr double meterHeight = 14;

// `filled` is a share from 0 to 1. The image has `pixelRatio` pixels to each unit of `size`, so
// the painter is scaled and the measures below stay in the picture's units.
QImage PaintMeter(QSizeF size, double filled, const QColor& color, double pixelRatio)
{
    QImage image = TransparentImage((size * pixelRatio).toSize());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(pixelRatio, pixelRatio);
    painter.setPen(Qt::NoPen);
    const auto pill = [&painter](const QRectF& box, const QColor& fill)
    {
        painter.setBrush(fill);
        painter.drawRoundedRect(box, box.height() / 2, box.height() / 2);
    };
    const QRectF inside(3, 3, size.width() - 6, size.height() - 6);
    pill({{}, size}, ink);
    pill(inside, 0x54384C);
    // The clip cuts a full pill off straight, so a low value does not squeeze the rounded ends. At
    // a width of 76 the inside is 70 wide, and half filled it shows 35 of them.
    painter.setClipRect(QRectF(inside.topLeft(), QSizeF(inside.width() * filled, inside.height())));
    pill(inside, color);
    // A gloss along the top: at a height of 14 the inside runs from 3 to 11 and this strip from 4
    // to 6.5. It is still under the clip, so it ends where the fill ends.
    pill(inside.adjusted(3, 1, -3, -inside.height() + 3.5), color.lighter(140));
    painter.end();
    return image;
}
}

Sprites StagePainter::Frame(double width, double newPixelRatio, bool snapsToPixels, bool drawsAside)
{
    isDrawingAside = drawsAside;
    hasLeftOut = false;
    // Kept pictures are made for one pixel ratio, and the keys in `texts` do not name it, so a new
    // ratio has to empty them too.
    if (paintedBackdrop != stage.GetBackdrop() || pixelRatio != newPixelRatio)
    {
        paintedBackdrop = stage.GetBackdrop();
        pixelRatio = newPixelRatio;
        figures.Release();
        texts.clear();
        backdrop.reset();
        if (const auto& [landscape, mood] = paintedBackdrop; !landscape.empty())
            backdrop.emplace(artwork, engine::Landscape::Load(stage.library.content, landscape, mood), pixelRatio);
    }
    const engine::Vec2 camera = stage.DrawnCamera();
    const double now = stage.Time();
    // Must be set before anything is added, since placing and skipping both read it. The camera is
    // turned here into the picture's pixels, with y pointing down.
    view = {width, QPointF(camera.x, engine::cameraHeight - camera.y) * pixelsPerUnit, now, snapsToPixels};
    // `AddText` takes back from `lastTexts` what is drawn again. What is still there at the next
    // frame is dropped by this same line.
    lastTexts = std::exchange(texts, {});
    sprites.clear();

    if (backdrop)
        backdrop->AddBack(sprites, view);
    const auto actors = stage.VisibleActors();
    // One iterator serves both loops, so the actors must come sorted by layer: the first at
    // `Overlay` or above ends this loop, and it and those after it go over the backdrop's front.
    auto actor = actors.begin();
    for (; actor != actors.end() && (*actor)->layer < engine::Layer::Overlay; ++actor)
        (*actor)->Accept(*this);
    for (const auto& burst : stage.Bursts())
        if (const QPointF at = ToScreen(burst.position); IsNearView(at, effectReach))
            burst.effect->ForEachParticle(now - burst.startTime, false, burst.seed, burst.options,
                                          [&](const engine::Particle& particle)
                                          { AddParticle(particle, QTransform::fromTranslate(at.x(), at.y()), 1); });
    if (backdrop)
        backdrop->AddFront(sprites, view);
    for (; actor != actors.end(); ++actor)
        (*actor)->Accept(*this);

    for (const auto& text : stage.FloatingTexts())
    {
        constexpr double popSeconds = 0.16;
        constexpr double fadeSeconds = 0.25;
        const double age = now - text.startTime;
        const double pop = std::min(age / popSeconds, 1.0);
        const double fade = std::clamp((engine::Stage::FloatingText::lifeSeconds - age) / fadeSeconds, 0.0, 1.0);
        // The text springs in: its scale is 0.5 at first, 1.2 after 0.08 seconds (0.5 + 0.25 +
        // 0.45) and 1 from 0.16 seconds on. The fade is at work in its last quarter of a second.
        const double scale = pop < 1 ? 0.5 + 0.5 * pop + 0.45 * std::sin(pop * std::numbers::pi) : 1;
        AddText(text.text, text.style, ToScreen(text.PositionAt(now)), scale, static_cast<float>(fade));
    }
    // A member is copied on return unless it is moved. The `clear` above gives the moved-from list
    // a known state for the next frame.
    return std::move(sprites);
}

void StagePainter::Visit(const engine::Figure& figure)
{
    const engine::Skeleton& skeleton = figure.animator.skeleton;
    const double scale = figure.body.scale * figure.scale;
    const QPointF at = ToScreen(figure.DrawnPosition());
    if (!IsNearView(at, (skeleton.height + 60) * scale))
        return;
    // Its shadow waits with it.
    if (isDrawingAside && !figures.PrepareAside(figure.outfit, scale * pixelRatio))
    {
        hasLeftOut = true;
        return;
    }

    if (skeleton.shadow > 0 && figure.isGrounded)
    {
        const Raster& shadow = figures.Get("particles/shadow", pixelRatio);
        const double spread = skeleton.shadow * scale / shadow.bounds.width();
        // The shadow lies on the ground, whatever the height of the figure. It is stretched to the
        // skeleton's shadow width, but its height grows by the root alone: four times as wide is
        // twice as high.
        AddPlaced(shadow, {at.x(), ToScreen({0, engine::groundLevel}).y()}, spread, std::sqrt(spread), figure.opacity);
    }

    const float struck = figure.flashLeft / engine::Figure::flashSeconds;
    const double facing = figure.body.facing < 0 ? -1 : 1;
    // Mirrored when the figure faces another way than its skeleton is drawn: one drawn facing left
    // that faces left keeps a positive scale. A struck figure facing right is shifted left, by up
    // to `recoilDistance`.
    const QTransform transform(scale * (skeleton.facesLeft ? -facing : facing), 0, 0, scale,
                               at.x() - facing * recoilDistance * struck, at.y());
    figures.Add(sprites, figure.animator, figure.outfit,
                {transform, scale * pixelRatio, figure.opacity, 0.7f * struck});
}

void StagePainter::Visit(const engine::Prop& prop)
{
    constexpr double bobsPerSecond = 0.55;
    // A prop is first tested with this fixed reach, before its picture is asked for; `AddPlaced`
    // then tests the picture's true box.
    constexpr double farthestReach = 1000;
    const double scale = prop.body.scale * prop.scale;
    QPointF at = ToScreen(prop.DrawnPosition());
    if (prop.art.empty() || !IsNearView(at, farthestReach * scale))
        return;
    at.ry() -= prop.bob * pixelsPerUnit * std::sin(2 * std::numbers::pi * bobsPerSecond * prop.Age());
    // The backdrop's light tints props up to the `Buildings` layer; those above it keep the
    // default colour.
    const engine::Color light =
        backdrop && prop.layer <= engine::Layer::Buildings ? backdrop->Light() : engine::Color{};
    const FigurePainter::Variant variant{.multiply = light};
    const Raster* const raster = isDrawingAside ? figures.GetAside(prop.art, scale * pixelRatio, variant)
                                                : &figures.Get(prop.art, scale * pixelRatio, variant);
    // The picture is still being drawn on another thread, so the caller learns through
    // `HasLeftOut` that this frame lacks something.
    if (raster == nullptr)
    {
        hasLeftOut = true;
        return;
    }
    AddPlaced(*raster, at, prop.body.facing < 0 ? -scale : scale, scale, prop.opacity);
}

void StagePainter::Visit(const engine::Emitter& emitter)
{
    const QPointF at = ToScreen(emitter.DrawnPosition());
    if (!IsNearView(at, effectReach))
        return;
    const double scale = emitter.body.scale * emitter.scale;
    const QTransform origin(emitter.body.facing < 0 ? -scale : scale, 0, 0, scale, at.x(), at.y());
    emitter.effect.ForEachParticle(emitter.Age(), true, emitter.effect.sprays.size(), emitter.options,
                                   [&](const engine::Particle& particle)
                                   { AddParticle(particle, origin, emitter.opacity); });
}

void StagePainter::Visit(const engine::Meter& meter)
{
    const QPointF at = ToScreen(meter.DrawnPosition());
    // Rounded to an even width, so that half of it is whole and the centred box has whole edges:
    // 75 becomes 76.
    const QSizeF size(std::round(meter.width * pixelsPerUnit / 2) * 2, meterHeight);
    if (!IsNearView(at, size.width()))
        return;
    // Rounded up to whole steps of the width. At a width of 76 a value of 0.001 still shows one
    // step, and a colour needs at most 77 pictures in the cache however smoothly the value moves.
    const double filled = meter.value > 0 ? std::ceil(std::min(meter.value, 1.0f) * size.width()) / size.width() : 0;
    // The key must name all that `PaintMeter` depends on, or meters that differ would share a
    // picture.
    const QImage image = artwork.Cached(
        CacheKey(u"meter").Fraction(size.width()).Fraction(filled).Number(meter.color.rgb).Fraction(pixelRatio),
        [&] { return PaintMeter(size, filled, meter.color.rgb, pixelRatio); });
    AddPlaced({image, QRectF(QPointF(size.width(), size.height()) / -2, size)}, at, 1, 1, meter.opacity);
}

void StagePainter::Visit(const engine::Caption& caption)
{
    AddText(caption.text, caption.style, ToScreen(caption.DrawnPosition()), caption.scale, caption.opacity);
}

void StagePainter::AddParticle(const engine::Particle& particle, const QTransform& origin, float opacity)
{
    constexpr double drawnWidth = 32;
    // Asked for at the particle's largest size, not its present one, so that one picture serves
    // while the size changes. The scale below brings it to the present size.
    const Raster& raster =
        figures.Get(particle.art, particle.largestSize / drawnWidth * pixelRatio, {.multiply = particle.color});
    const double scale = particle.size / raster.bounds.width();
    QTransform transform = origin;
    // Qt applies the last call first: the picture is scaled, turned about its own origin, moved to
    // its place, and then carried along by `origin`.
    transform.translate(particle.position.x, particle.position.y).rotate(particle.degrees).scale(scale, scale);
    sprites.push_back({raster, transform, particle.alpha * opacity});
}

void StagePainter::AddText(const std::string& text, const engine::TextStyle& style, QPointF centre, double scale,
                           float opacity)
{
    if (text.empty() || !IsNearView(centre, effectReach))
        return;
    const std::string key = text + style.icon + std::to_string(style.size) + ' ' + std::to_string(style.color.rgb);
    // Moves the kept entry over without copying it. A text that occurs twice in a frame is already
    // in `texts` the second time, and nothing is found here.
    if (auto kept = lastTexts.extract(key))
        texts.insert(std::move(kept));
    Raster& raster = texts[key];
    if (raster.image.isNull())
    {
        const Lettering lettering(QString::fromStdString(text), {.size = style.size,
                                                                 .color = style.color.rgb,
                                                                 .alignment = Qt::AlignHCenter,
                                                                 .sprites = {QString::fromStdString(style.icon)}});
        raster = lettering.Paint(artwork, pixelRatio);
        // Centred on the origin, so that a change of scale grows the text about its middle.
        raster.bounds.moveCenter({});
    }
    AddPlaced(raster, centre, scale, scale, opacity);
}

void StagePainter::AddPlaced(const Raster& raster, QPointF at, double scaleX, double scaleY, float opacity)
{
    QTransform transform(scaleX, 0, 0, scaleY, at.x(), at.y());
    const QRectF box = transform.mapRect(raster.bounds);
    if (box.right() < 0 || box.left() > view.width)
        return;
    // A picture is copied pixel by pixel if it is not mirrored and its box covers as many screen
    // pixels as it has itself. Any other is sampled smoothly at its exact place.
    const bool isCopied = view.snapsToPixels && scaleX > 0 && (box.size() * pixelRatio).toSize() == raster.image.size();
    if (!isCopied)
    {
        sprites.push_back({raster, transform, opacity});
        return;
    }
    // The corner goes to the nearest whole screen pixel: with a ratio of 2, 10.3 becomes 20.6,
    // then 21, and so 10.5. The bounds are then taken from the image's own size, so that no
    // rounding is left to stretch it.
    const QPointF corner = QPointF((box.topLeft() * pixelRatio).toPoint()) / pixelRatio;
    sprites.push_back({{raster.image, {{}, QSizeF(raster.image.size()) / pixelRatio}},
                       QTransform::fromTranslate(corner.x(), corner.y()),
                       opacity,
                       false});
}

// What the camera looks at lands in the middle of the picture. `cameraHeight` is also in
// `view.camera` and cancels out, which leaves the distance to the camera with y turned downwards.
QPointF StagePainter::ToScreen(engine::Vec2 position) const
{
    return QPointF(position.x, engine::cameraHeight - position.y) * pixelsPerUnit - view.camera +
           QPointF(view.width / 2, halfHeight);
}
}
