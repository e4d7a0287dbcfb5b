#include "ui/art/FigurePainter.h"

#include <QColor>

namespace ui
{
namespace
{
// Parts are turned and squashed as they are drawn. A little more detail than the screen has keeps their lines crisp.
constexpr double leastPartResolution = 1.5;
constexpr float faintest = 0.01f;
}

const Raster& FigurePainter::Get(const std::string& art, double resolution, const Variant& variant)
{
    // A few steps of resolution serve all sizes.
    const int eighths = static_cast<int>(std::ceil(resolution * 8 - 0.01));
    key.assign(art).append(" ").append(std::to_string(eighths)).append(" ");
    key.append(variant.isWhite ? "white" : std::to_string(variant.multiply.rgb));
    if (variant.palette != nullptr && !variant.isWhite)
        for (const auto& [from, to] : *variant.palette)
            key.append(to);
    if (const auto found = rasters.find(key); found != rasters.end())
        return found->second;

    const std::string newKey = key;
    Raster raster = variant.isWhite ? Get(art, resolution, {variant.palette})
                                    : artwork.Render(art, eighths / 8.0,
                                                     variant.palette != nullptr ? *variant.palette : engine::Palette());
    raster.image = variant.isWhite ? Tinted(raster.image, Qt::white) : Multiplied(raster.image, variant.multiply);
    return rasters[newKey] = std::move(raster);
}

void FigurePainter::Add(Sprites& sprites, const engine::Animator& animator, const engine::Outfit& outfit,
                        const Placement& placement)
{
    const double resolution = std::max(placement.resolution, std::min(leastPartResolution, placement.resolution * 1.5));
    const auto pose = animator.Pose();
    for (std::size_t slot = 0; slot < pose.size(); ++slot)
    {
        const std::string& art = outfit.parts[slot];
        const float opacity = pose[slot].alpha * placement.opacity;
        if (art.empty() || opacity < faintest)
            continue;
        const engine::Affine& bone = pose[slot].transform;
        const QTransform transform = QTransform(bone.a, bone.b, bone.c, bone.d, bone.tx, bone.ty) * placement.transform;
        sprites.push_back({Get(art, resolution, {&outfit.palette}), transform, opacity});
        if (placement.flash > faintest)
            sprites.push_back({Get(art, resolution, {.palette = &outfit.palette, .isWhite = true}), transform,
                               opacity * placement.flash});
    }
}

QRectF FigurePainter::Extent(const engine::Skeleton& skeleton, const engine::Outfit& outfit)
{
    QRectF extent;
    for (std::size_t slot = 0; slot < skeleton.slots.size(); ++slot)
        if (!outfit.parts[slot].empty() && skeleton.slots[slot].alpha > 0)
            extent |= artwork.Bounds(outfit.parts[slot], outfit.palette);
    return extent;
}
}
