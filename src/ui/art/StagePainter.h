#pragma once

#include "engine/stage/Stage.h"
#include "ui/art/BackdropPainter.h"
#include "ui/art/FigurePainter.h"

namespace ui
{
/// Turns what the stage's camera sees into the sprites of one frame. The pixels of a map are made when they are first
/// needed and released when the backdrop changes.
class StagePainter : private engine::ActorVisitor
{
public:
    StagePainter(Artwork& artwork, const engine::Stage& stage) : artwork(artwork), stage(stage), figures(artwork) {}

    /// Sprites for a picture 720 high and `width` wide, with `pixelRatio` pixels of the screen to each of its own.
    /// With `drawsAside`, figures and props whose pictures are new are drawn on other threads, and left out until they
    /// are ready: they are painted as they come near the camera, before they can be seen.
    Sprites Frame(double width, double pixelRatio, bool snapsToPixels, bool drawsAside = false);

    /// Whether the last frame left out a figure or a prop that was still being drawn.
    bool HasLeftOut() const { return hasLeftOut; }

private:
    void Visit(const engine::Figure& figure) override;
    void Visit(const engine::Prop& prop) override;
    void Visit(const engine::Emitter& emitter) override;
    void Visit(const engine::Meter& meter) override;
    void Visit(const engine::Caption& caption) override;

    void AddParticle(const engine::Particle& particle, const QTransform& origin, float opacity);
    void AddText(const std::string& text, const engine::TextStyle& style, QPointF centre, double scale, float opacity);
    void AddPlaced(const Raster& raster, QPointF at, double scaleX, double scaleY, float opacity);

    QPointF ToScreen(engine::Vec2 position) const;
    bool IsNearView(QPointF at, double reach) const { return at.x() > -reach && at.x() < view.width + reach; }

    Artwork& artwork;
    const engine::Stage& stage;
    FigurePainter figures;
    std::optional<BackdropPainter> backdrop;
    engine::Backdrop paintedBackdrop;
    double pixelRatio = 0;

    BackdropPainter::View view{};
    bool isDrawingAside = false;
    bool hasLeftOut = false;
    Sprites sprites;
    /// The texts of this frame and of the last; one that is in neither is dropped.
    std::unordered_map<std::string, Raster> texts;
    std::unordered_map<std::string, Raster> lastTexts;
};
}
