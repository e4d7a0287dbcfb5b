/*
 * Draws a figure part by part: for each slot of a skeleton it pairs a raster of the part's drawing
 * with a transform and an opacity. Rasters sit in a map under a key made of the drawing, the
 * resolution in eighths and the colour variant. Get fills a gap in that map before it returns,
 * while GetAside starts a job and gives null until the result has moved into the same map, so Add
 * finds what PrepareAside has made ready. The key member is scratch space that each lookup
 * overwrites, so the lookups are for one thread at a time.
 */
#include "ui/art/FigurePainter.h"

#include <QColor>

namespace ui
{
namespace
{
// Parts are turned and squashed as they are drawn. A little more detail than the screen has keeps their lines crisp.
constexpr double leastPartResolution = 1.5;
// A part or flash fainter than this gets no sprite, as it would change a pixel by less than 3 of
// 255 levels.
constexpr float faintest = 0.01f;

// Rounds up to the next eighth: 1.3 gives 11, which is drawn at 1.375. The 0.01 absorbs small
// excesses, so 1.001 stays at 8 rather than costing a second raster at 9.
int Eighths(double resolution)
{
    // A few steps of resolution serve all sizes.
    return static_cast<int>(std::ceil(resolution * 8 - 0.01));
}

// Small figures get half as much detail again, up to the limit, and large ones get just what they
// ask for: 0.5 becomes 0.75, 1.2 becomes 1.5, and 2 stays 2.
double PartResolution(double resolution)
{
    return std::max(resolution, std::min(leastPartResolution, resolution * 1.5));
}

/// What the parts that a figure shows at rest cover together, as `measure` finds each: none if it knows one not yet.
/// It is asked of every part all the same.
template <class Measure>
std::optional<QRectF> ExtentAtRest(const engine::Skeleton& skeleton, const engine::Outfit& outfit, Measure measure)
{
    QRectF extent;
    bool isKnown = true;
    for (std::size_t slot = 0; slot < skeleton.slots.size(); ++slot)
        if (!outfit.parts[slot].empty() && skeleton.slots[slot].alpha > 0)
        {
            const std::optional<QRectF> bounds = measure(outfit.parts[slot]);
            // The new result comes first and the loop never stops early, so that one unknown part
            // does not keep the rest from being measured.
            isKnown = bounds.has_value() && isKnown;
            // A null rectangle leaves a union as it was, so an unknown part does not stretch the
            // extent to the origin.
            extent |= bounds.value_or(QRectF());
        }
    return isKnown ? std::optional(extent) : std::nullopt;
}
}

// White variants share one key whatever their palette, so the first one made serves them all.
std::string FigurePainter::VariantKey(const Variant& variant)
{
    std::string key = variant.isWhite ? "white" : std::to_string(variant.multiply.rgb);
    if (variant.palette != nullptr && !variant.isWhite)
        for (const auto& [from, to] : *variant.palette)
            key.append(to);
    return key;
}

void FigurePainter::SetKey(const std::string& art, int eighths, const std::string& variantKey)
{
    key.assign(art).append(" ").append(std::to_string(eighths)).append(" ").append(variantKey);
}

const Raster& FigurePainter::Get(const std::string& art, double resolution, const Variant& variant)
{
    return Get(art, resolution, variant, VariantKey(variant));
}

const Raster& FigurePainter::Get(const std::string& art, double resolution, const Variant& variant,
                                 const std::string& variantKey)
{
    const int eighths = Eighths(resolution);
    SetKey(art, eighths, variantKey);
    if (const auto found = rasters.find(key); found != rasters.end())
        return found->second;

    // A copy, because the call to Get for a white variant sets the key member to that of the
    // coloured raster.
    const std::string newKey = key;
    // White is tinted from the coloured raster, which is thereby cached too. That inner call is
    // never white itself, so it goes one level deep.
    Raster raster = variant.isWhite ? Get(art, resolution, {variant.palette})
                                    : artwork.Render(art, eighths / 8.0,
                                                     variant.palette != nullptr ? *variant.palette : engine::Palette());
    raster.image = variant.isWhite ? Tinted(raster.image, Qt::white) : Multiplied(raster.image, variant.multiply);
    // An unordered_map does not move its elements when it grows, so references given out earlier
    // stay good until Release.
    return rasters[newKey] = std::move(raster);
}

const Raster* FigurePainter::GetAside(const std::string& art, double resolution, const Variant& variant)
{
    return GetAside(art, resolution, variant, VariantKey(variant));
}

const Raster* FigurePainter::GetAside(const std::string& art, double resolution, const Variant& variant,
                                      const std::string& variantKey)
{
    const int eighths = Eighths(resolution);
    SetKey(art, eighths, variantKey);
    if (const auto found = rasters.find(key); found != rasters.end())
        return &found->second;

    // An entry that exists already means that the drawing is under way, so asking again each frame
    // starts no second job.
    auto [job, isNew] = jobs.try_emplace(key);
    if (isNew)
        job->second = artwork.RenderAside(
            art, eighths / 8.0, variant.palette != nullptr ? *variant.palette : engine::Palette(),
            [multiply = variant.multiply, isWhite = variant.isWhite](QImage image)
            { return isWhite ? Tinted(std::move(image), Qt::white) : Multiplied(std::move(image), multiply); });
    if (!IsDone(job->second))
        return nullptr;
    // A future gives up its result only once, so the raster moves to the map and the job is erased
    // with it.
    Raster& raster = rasters[job->first] = job->second.get();
    jobs.erase(job);
    return &raster;
}

bool FigurePainter::PrepareAside(const engine::Outfit& outfit, double resolution)
{
    // This must be the same step that Add takes, or the parts made ready here would lie under
    // other keys. A flash needs no preparing of its own, since Get tints it from these rasters.
    const double partResolution = PartResolution(resolution);
    const std::string variantKey = VariantKey({&outfit.palette});
    bool isReady = true;
    // All the missing parts are drawn at once, side by side, rather than one a frame.
    for (const std::string& art : outfit.parts)
        if (!art.empty())
            isReady = GetAside(art, partResolution, {&outfit.palette}, variantKey) != nullptr && isReady;
    return isReady;
}

// Ends the life of all references and pointers that Get and GetAside have returned.
void FigurePainter::Release()
{
    jobs.clear();
    rasters.clear();
}

void FigurePainter::Add(Sprites& sprites, const engine::Animator& animator, const engine::Outfit& outfit,
                        const Placement& placement)
{
    const double resolution = PartResolution(placement.resolution);
    const auto pose = animator.Pose();
    // The same for all parts, and a long palette makes it the longest part of each key.
    const Variant colored{&outfit.palette};
    const Variant white{.palette = &outfit.palette, .isWhite = true};
    const std::string coloredKey = VariantKey(colored);
    const std::string whiteKey = placement.flash > faintest ? VariantKey(white) : std::string();
    for (std::size_t slot = 0; slot < pose.size(); ++slot)
    {
        const std::string& art = outfit.parts[slot];
        const float opacity = pose[slot].alpha * placement.opacity;
        if (art.empty() || opacity < faintest)
            continue;
        const engine::Affine& bone = pose[slot].transform;
        // QTransform applies the left factor first: the bone places the part within the figure,
        // then the placement puts the figure on the target.
        const QTransform transform = QTransform(bone.a, bone.b, bone.c, bone.d, bone.tx, bone.ty) * placement.transform;
        sprites.push_back({Get(art, resolution, colored, coloredKey), transform, opacity});
        // The white copy goes right over its own part, before the next slot, so that parts still
        // cover each other in order. With an opacity of 0.5 and a flash of 0.4 it is blended at
        // 0.2.
        if (placement.flash > faintest)
            sprites.push_back({Get(art, resolution, white, whiteKey), transform, opacity * placement.flash});
    }
}

QRectF FigurePainter::Extent(const engine::Skeleton& skeleton, const engine::Outfit& outfit)
{
    // The measure here always gives a value, so there is always an extent to dereference.
    return *ExtentAtRest(skeleton, outfit,
                         [&](const std::string& art) { return std::optional(artwork.Bounds(art, outfit.palette)); });
}

std::optional<QRectF> FigurePainter::ExtentAside(const engine::Skeleton& skeleton, const engine::Outfit& outfit)
{
    // All the missing extents are found at once, side by side.
    return ExtentAtRest(skeleton, outfit, [this](const std::string& art) { return artwork.BoundsAside(art); });
}
}
