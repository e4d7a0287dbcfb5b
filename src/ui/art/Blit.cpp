#include "ui/art/Blit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numeric>
#include <optional>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace ui
{
namespace
{
// Source positions are fixed-point numbers.
constexpr int fractionBits = 16;
constexpr double one = 1 << fractionBits;
constexpr double largestStep = 1024;
constexpr qsizetype cacheLine = 64;
constexpr qsizetype mostPrefetched = 128 << 10;
// Below this many pixels, waking the crew costs more than it saves.
constexpr double sharedArea = 64 * 1024;
// Strips of a few rows spread the work evenly, since a frame's pictures crowd around the ground.
constexpr int stripHeight = 32;

/// A run of target pixels, and the way through the source that belongs to it.
struct Row
{
    std::uint32_t* target;
    int count;
    int u, v, stepU, stepV;
};

/// Eight pixels' channels in sixteen bits each, as the blender keeps them between its steps.
struct alignas(32) Lanes
{
    std::int16_t channels[16];
};

#if defined(__x86_64__)
#define AVX2 __attribute__((target("avx2")))

bool HasAvx2()
{
    return __builtin_cpu_supports("avx2");
}

AVX2 inline __m128i PairsAt(const std::uint32_t* first, const std::uint32_t* second)
{
    return _mm_castps_si128(_mm_loadh_pi(_mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(first))),
                                         reinterpret_cast<const __m64*>(second)));
}

/// Each pixel with its right neighbour, as eight bytes: pixels 0, 1, 4 and 5 of the eight, or 2, 3, 6 and 7.
AVX2 inline __m256i Quad(const std::uint32_t* source, const std::uint32_t* at, int a, int b)
{
    return _mm256_inserti128_si256(_mm256_castsi128_si256(PairsAt(source + at[a], source + at[a + 1])),
                                   PairsAt(source + at[b], source + at[b + 1]), 1);
}

/// Within each half of the eight bytes of two pixels: a pixel's channels beside its neighbour's.
AVX2 inline __m256i Besides()
{
    return _mm256_setr_epi8(0, 4, 1, 5, 2, 6, 3, 7, 8, 12, 9, 13, 10, 14, 11, 15, 0, 4, 1, 5, 2, 6, 3, 7, 8, 12, 9, 13,
                            10, 14, 11, 15);
}

/// Within each half: one weight for each channel of the first two, or of the last two, of its four pixels.
AVX2 inline __m256i FirstTwo()
{
    return _mm256_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 4, 5, 4, 5, 4, 5, 4, 5, 0, 1, 0, 1, 0, 1, 0, 1, 4, 5, 4, 5, 4, 5, 4,
                            5);
}

AVX2 inline __m256i LastTwo()
{
    return _mm256_setr_epi8(8, 9, 8, 9, 8, 9, 8, 9, 12, 13, 12, 13, 12, 13, 12, 13, 8, 9, 8, 9, 8, 9, 8, 9, 12, 13, 12,
                            13, 12, 13, 12, 13);
}

/// The source pixels that eight positions fall on, of which those past the row's end are the first.
AVX2 inline void Indexes(__m256i u, __m256i v, int stride, __m256i isInRow, std::uint32_t* at)
{
    const __m256i indexes = _mm256_and_si256(
        _mm256_add_epi32(_mm256_mullo_epi32(_mm256_srai_epi32(_mm256_and_si256(v, isInRow), fractionBits),
                                            _mm256_set1_epi32(stride)),
                         _mm256_srai_epi32(u, fractionBits)),
        isInRow);
    _mm256_store_si256(reinterpret_cast<__m256i*>(at), indexes);
}

/// Which of the eight lanes from `done` on lie in a row of `count`.
AVX2 inline __m256i InRow(int count, int done)
{
    return _mm256_cmpgt_epi32(_mm256_set1_epi32(count - done), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}

/// Each position's pair of weights across, of six bits each, which pmaddubsw takes as bytes.
AVX2 inline __m256i AcrossPairs(__m256i u)
{
    const __m256i across = _mm256_srli_epi32(_mm256_slli_epi32(u, 16), 26);
    return _mm256_or_si256(_mm256_sub_epi32(_mm256_set1_epi32(64), across), _mm256_slli_epi32(across, 8));
}

/// Four pixels, each mixed with its right neighbour, with each channel from 0 to 255 × 64 in sixteen bits.
AVX2 inline __m256i Across(__m256i pairs, __m256i acrossPairs, __m256i spread)
{
    return _mm256_maddubs_epi16(_mm256_shuffle_epi8(pairs, Besides()), _mm256_shuffle_epi8(acrossPairs, spread));
}

/// Four pixels mixed with those below them, with eight bits of weight, and faded, with each channel from 0 to 255.
AVX2 inline __m256i Down(__m256i upper, __m256i lower, __m256i down, bool fades, __m256i fade)
{
    __m256i color = _mm256_add_epi16(upper, _mm256_mulhrs_epi16(_mm256_sub_epi16(lower, upper), down));
    if (fades)
        color = _mm256_mulhrs_epi16(color, fade);
    return _mm256_mulhrs_epi16(color, _mm256_set1_epi16(512));
}

/// Four premultiplied pixels over four others.
AVX2 inline __m256i Over(__m256i color, __m256i back)
{
    const __m256i alphas = _mm256_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15, 6, 7, 6, 7, 6, 7, 6,
                                            7, 14, 15, 14, 15, 14, 15, 14, 15);
    const __m256i left = _mm256_sub_epi16(_mm256_set1_epi16(256), _mm256_shuffle_epi8(color, alphas));
    return _mm256_add_epi16(color, _mm256_srli_epi16(_mm256_mullo_epi16(back, left), 8));
}

/// Lays pixels 0, 1, 4 and 5 of eight, and 2, 3, 6 and 7, over the eight at `target`, of which those outside the row
/// are left alone.
AVX2 inline void BlendOnto(std::uint32_t* at, bool isWhole, __m256i isInRow, __m256i color0, __m256i color1)
{
    auto* const target = reinterpret_cast<__m256i*>(at);
    // Masked stores are many times slower than plain ones on some processors, so only the row's end has them.
    const __m256i behind =
        isWhole ? _mm256_loadu_si256(target) : _mm256_maskload_epi32(reinterpret_cast<int*>(target), isInRow);
    const __m256i zero = _mm256_setzero_si256();
    const __m256i blended = _mm256_packus_epi16(Over(color0, _mm256_unpacklo_epi8(behind, zero)),
                                                Over(color1, _mm256_unpackhi_epi8(behind, zero)));
    if (isWhole)
        _mm256_storeu_si256(target, blended);
    else
        _mm256_maskstore_epi32(reinterpret_cast<int*>(target), isInRow, blended);
}

AVX2 inline bool AreAllClear(__m256i a, __m256i b, __m256i c, __m256i d)
{
    const __m256i any = _mm256_or_si256(_mm256_or_si256(a, b), _mm256_or_si256(c, d));
    return _mm256_testz_si256(any, any);
}

AVX2 inline __m256i Fade(std::uint16_t opacity)
{
    return _mm256_set1_epi16(static_cast<short>(opacity << 7));
}

AVX2 void BlendRow(const Row& row, const std::uint32_t* source, int stride, std::uint16_t opacity)
{
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    __m256i u = _mm256_add_epi32(_mm256_set1_epi32(row.u), _mm256_mullo_epi32(lanes, _mm256_set1_epi32(row.stepU)));
    __m256i v = _mm256_add_epi32(_mm256_set1_epi32(row.v), _mm256_mullo_epi32(lanes, _mm256_set1_epi32(row.stepV)));
    const __m256i stepU = _mm256_set1_epi32(8 * row.stepU);
    const __m256i stepV = _mm256_set1_epi32(8 * row.stepV);
    const __m256i fade = Fade(opacity);
    for (int done = 0; done < row.count; done += 8, u = _mm256_add_epi32(u, stepU), v = _mm256_add_epi32(v, stepV))
    {
        const __m256i isInRow = InRow(row.count, done);
        alignas(32) std::uint32_t at[8];
        Indexes(u, v, stride, isInRow, at);
        const __m256i top0 = Quad(source, at, 0, 4);
        const __m256i top1 = Quad(source, at, 2, 6);
        const __m256i bottom0 = Quad(source + stride, at, 0, 4);
        const __m256i bottom1 = Quad(source + stride, at, 2, 6);
        if (AreAllClear(top0, top1, bottom0, bottom1))
            continue;

        const __m256i acrossPairs = AcrossPairs(u);
        const __m256i down = _mm256_slli_epi32(_mm256_srli_epi32(_mm256_slli_epi32(v, 16), 24), 7);
        const __m256i color0 = Down(Across(top0, acrossPairs, FirstTwo()), Across(bottom0, acrossPairs, FirstTwo()),
                                    _mm256_shuffle_epi8(down, FirstTwo()), opacity < 256, fade);
        const __m256i color1 = Down(Across(top1, acrossPairs, LastTwo()), Across(bottom1, acrossPairs, LastTwo()),
                                    _mm256_shuffle_epi8(down, LastTwo()), opacity < 256, fade);
        BlendOnto(row.target + done, row.count - done >= 8, isInRow, color0, color1);
    }
}

/// Lays one premultiplied colour over a row of `count` pixels.
AVX2 void FillRow(std::uint32_t* target, int count, QRgb color)
{
    const __m256i lanes = _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(color)), _mm256_setzero_si256());
    for (int done = 0; done < count; done += 8)
        BlendOnto(target + done, count - done >= 8, InRow(count, done), lanes, lanes);
}

/// One source row, mixed across for `count` positions: for each eight of them, two vectors as `Across` gives them.
AVX2 void SampleRow(const std::uint32_t* line, int count, int startU, int stepU, Lanes* into)
{
    auto* sampled = reinterpret_cast<__m256i*>(into);
    __m256i u =
        _mm256_add_epi32(_mm256_set1_epi32(startU),
                         _mm256_mullo_epi32(_mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7), _mm256_set1_epi32(stepU)));
    const __m256i step = _mm256_set1_epi32(8 * stepU);
    for (int done = 0; done < count; done += 8, u = _mm256_add_epi32(u, step), sampled += 2)
    {
        alignas(32) std::uint32_t at[8];
        Indexes(u, _mm256_setzero_si256(), 0, InRow(count, done), at);
        const __m256i acrossPairs = AcrossPairs(u);
        sampled[0] = Across(Quad(line, at, 0, 4), acrossPairs, FirstTwo());
        sampled[1] = Across(Quad(line, at, 2, 6), acrossPairs, LastTwo());
    }
}

/// Mixes two rows from `SampleRow` down, and lays them over the target's.
AVX2 void BlendRows(const Lanes* above, const Lanes* below, int count, int v, std::uint32_t* target,
                    std::uint16_t opacity)
{
    const auto* upper = reinterpret_cast<const __m256i*>(above);
    const auto* lower = reinterpret_cast<const __m256i*>(below);
    const __m256i down = _mm256_set1_epi16(static_cast<short>(((v & 0xFFFF) >> 8) << 7));
    const __m256i fade = Fade(opacity);
    for (int done = 0; done < count; done += 8, upper += 2, lower += 2)
    {
        if (AreAllClear(upper[0], upper[1], lower[0], lower[1]))
            continue;
        BlendOnto(target + done, count - done >= 8, InRow(count, done),
                  Down(upper[0], lower[0], down, opacity < 256, fade),
                  Down(upper[1], lower[1], down, opacity < 256, fade));
    }
}
#else
bool HasAvx2()
{
    return false;
}

void BlendRow(const Row&, const std::uint32_t*, int, std::uint16_t) {}
void SampleRow(const std::uint32_t*, int, int, int, Lanes*) {}
void BlendRows(const Lanes*, const Lanes*, int, int, std::uint32_t*, std::uint16_t) {}
void FillRow(std::uint32_t*, int, QRgb) {}
#endif

/// The rows of an upright source, each mixed across once for all the target rows that fall between it and the next.
class SampledRows
{
public:
    SampledRows(const std::uint32_t* pixels, int stride, int count, int startU, int stepU)
        : pixels(pixels), stride(stride), count(count), startU(startU), stepU(stepU)
    {
        for (std::vector<Lanes>& slot : samples)
            slot.resize(2 * static_cast<std::size_t>((count + 7) / 8));
    }

    /// That row's samples, for which the other row is given up unless it is `kept`.
    const Lanes* Get(int row, int kept)
    {
        for (std::size_t slot = 0; slot < rows.size(); ++slot)
            if (rows[slot] == row)
                return samples[slot].data();
        const std::size_t slot = rows[0] == kept ? 1 : 0;
        rows[slot] = row;
        SampleRow(pixels + static_cast<std::ptrdiff_t>(row) * stride, count, startU, stepU, samples[slot].data());
        return samples[slot].data();
    }

private:
    const std::uint32_t* pixels;
    int stride, count, startU, stepU;
    std::array<int, 2> rows{-1, -1};
    std::array<std::vector<Lanes>, 2> samples;
};

/// Narrows [first, end) to the steps at which `start + step * i` lies in [0, limit).
void Confine(std::int64_t start, std::int64_t step, std::int64_t limit, std::int64_t& first, std::int64_t& end)
{
    if (step < 0)
    {
        start = limit - 1 - start;
        step = -step;
    }
    const auto stepsToReach = [&](std::int64_t goal) {
        return goal <= start ? 0 : step == 0 ? end : (goal - start + step - 1) / step;
    };
    first = std::max(first, stepsToReach(0));
    end = std::min(end, stepsToReach(limit));
}

/// A picture as it lies on the target, with the fixed-point way back from the target's pixels to its own.
struct Placement
{
    const std::uint32_t* pixels;
    int stride;
    std::uint16_t weight;
    QTransform back;
    QRectF covered;
    QRect reach;
    std::int64_t stepU, stepV, limitU, limitV;
    bool isUpright;
};

std::int64_t Fixed(double value)
{
    return static_cast<std::int64_t>(value * one);
}

std::optional<Placement> Place(const QImage& target, const QImage& source, const QTransform& transform, float opacity)
{
    bool isInvertible = false;
    const QTransform back = transform.inverted(&isInvertible);
    const QRectF covered = transform.mapRect(QRectF(source.rect())) & QRectF(target.rect());
    // Squashed to nothing, it would overflow the fixed-point numbers.
    const double steepest =
        std::max({std::abs(back.m11()), std::abs(back.m12()), std::abs(back.m21()), std::abs(back.m22())});
    if (!isInvertible || !(steepest < largestStep) || !CanBlitOn(source) || covered.isEmpty())
        return {};
    const std::int64_t stepV = Fixed(back.m12());
    return Placement{
        .pixels = reinterpret_cast<const std::uint32_t*>(source.constBits()),
        .stride = static_cast<int>(source.bytesPerLine() / sizeof(std::uint32_t)),
        .weight = static_cast<std::uint16_t>(std::lround(std::clamp(opacity, 0.0f, 1.0f) * 256)),
        .back = back,
        .covered = covered,
        .reach = covered.toAlignedRect(),
        .stepU = Fixed(back.m11()),
        .stepV = stepV,
        .limitU = Fixed(source.width() - 1),
        .limitV = Fixed(source.height() - 1),
        .isUpright = stepV == 0 && back.m21() == 0,
    };
}

/// The backdrop has pushed the source out of the cache, and the processor cannot foresee a slanting way through it.
void Prefetch(const Placement& placed, const QRect& box)
{
    const QRect under = placed.back.mapRect(QRectF(box)).toAlignedRect() &
                        QRect(0, 0, static_cast<int>(placed.limitU >> fractionBits) + 1,
                              static_cast<int>(placed.limitV >> fractionBits) + 1);
    const qsizetype span = qsizetype{under.width()} * static_cast<qsizetype>(sizeof(std::uint32_t));
    qsizetype left = mostPrefetched;
    for (int row = under.top(); row <= under.bottom() && left > 0; ++row, left -= span)
    {
        const auto* const start =
            reinterpret_cast<const char*>(placed.pixels + qsizetype{row} * placed.stride + under.left());
        for (qsizetype byte = 0; byte < span; byte += cacheLine)
            __builtin_prefetch(start + byte);
    }
}

/// Blends the part of a picture that lies in one rectangle of the clip.
void BlitPart(const QImage& target, const Placement& placed, const QRect& part)
{
    if (!part.intersects(placed.reach))
        return;
    const QRect box = (placed.covered & QRectF(part)).toAlignedRect();
    Prefetch(placed, box);
    const QTransform& back = placed.back;
    const QPointF corner = back.map(QPointF(box.topLeft()) + QPointF(0.5, 0.5)) - QPointF(0.5, 0.5);
    const auto lineAt = [&](int y)
    {
        // The target is being painted on, so it must not be detached by asking for writable pixels.
        return reinterpret_cast<std::uint32_t*>(const_cast<uchar*>(target.constScanLine(box.top() + y))) + box.left();
    };
    if (placed.isUpright)
    {
        // Each target row then takes the same columns of two source rows, which most of its neighbours share.
        const std::int64_t u = Fixed(corner.x());
        std::int64_t first = 0;
        std::int64_t end = box.width();
        Confine(u, placed.stepU, placed.limitU, first, end);
        if (first >= end)
            return;
        const auto count = static_cast<int>(end - first);
        SampledRows rows(placed.pixels, placed.stride, count, static_cast<int>(u + first * placed.stepU),
                         static_cast<int>(placed.stepU));
        for (int y = 0; y < box.height(); ++y)
        {
            const std::int64_t v = Fixed(corner.y() + y * back.m22());
            if (v < 0 || v >= placed.limitV)
                continue;
            const auto row = static_cast<int>(v >> fractionBits);
            const Lanes* const upper = rows.Get(row, row + 1);
            BlendRows(upper, rows.Get(row + 1, row), count, static_cast<int>(v), lineAt(y) + first, placed.weight);
        }
        return;
    }
    for (int y = 0; y < box.height(); ++y)
    {
        const std::int64_t u = Fixed(corner.x() + y * back.m21());
        const std::int64_t v = Fixed(corner.y() + y * back.m22());
        std::int64_t first = 0;
        std::int64_t end = box.width();
        Confine(u, placed.stepU, placed.limitU, first, end);
        Confine(v, placed.stepV, placed.limitV, first, end);
        if (first >= end)
            continue;
        BlendRow({lineAt(y) + first, static_cast<int>(end - first), static_cast<int>(u + first * placed.stepU),
                  static_cast<int>(v + first * placed.stepV), static_cast<int>(placed.stepU),
                  static_cast<int>(placed.stepV)},
                 placed.pixels, placed.stride, placed.weight);
    }
}

}

bool CanBlitOn(const QImage& target)
{
    return HasAvx2() &&
           (target.format() == QImage::Format_RGB32 || target.format() == QImage::Format_ARGB32_Premultiplied);
}

void Blit(const QImage& target, const QRegion& clip, std::span<const Blitted> pictures, Crew& crew,
          const Beneath& beneath)
{
    std::vector<Placement> placements;
    placements.reserve(pictures.size());
    // Behind a dialog little of the stage is painted, and that little is not worth sharing. The parts of the clip can
    // lie far apart, such as the edges around a dialog, and then the space between them does not count.
    const QRectF reach = clip.boundingRect();
    double clipArea = 0;
    for (const QRect& part : clip)
        clipArea += static_cast<double>(part.width()) * part.height();
    double area = 0;
    for (const Blitted& picture : pictures)
        if (const auto placed = Place(target, picture.source, picture.transform, picture.opacity))
        {
            const QRectF painted = placed->covered & reach;
            area += painted.width() * painted.height();
            placements.push_back(*placed);
        }
    // What is left to paint after the rest of the screen has changed can be hundreds of small rectangles.
    const auto paint = [&](const QRegion& within)
    {
        for (const Placement& placed : placements)
            for (const QRect& part : within)
                BlitPart(target, placed, part);
    };
    const int strips = (target.height() + stripHeight - 1) / stripHeight;
    // A target of one strip is painted whole, and `beneath` is given the whole target only on this thread.
    if (std::min(area, clipArea) < sharedArea || !crew.HasHelpers() || strips < 2)
    {
        if (beneath)
            beneath(target.rect());
        paint(clip);
        return;
    }
    const auto strip = [&](int index) { return QRect(0, index * stripHeight, target.width(), stripHeight); };
    if (!beneath)
    {
        crew.Share(strips, [&](int index) { paint(clip & strip(index)); });
        return;
    }
    // Each strip is painted beneath and then blended by one thread, and the strips with the most to blend go first, so
    // that no thread is left with one of them at the end.
    std::vector<double> toBlend(static_cast<std::size_t>(strips));
    for (int index = 0; index < strips; ++index)
        for (const Placement& placed : placements)
        {
            const QRectF painted = placed.covered & reach & QRectF(strip(index));
            toBlend[static_cast<std::size_t>(index)] += painted.width() * painted.height();
        }
    std::vector<int> order(static_cast<std::size_t>(strips));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b)
                     { return toBlend[static_cast<std::size_t>(a)] > toBlend[static_cast<std::size_t>(b)]; });
    crew.Share(strips,
               [&](int job)
               {
                   const int index = order[static_cast<std::size_t>(job)];
                   beneath(strip(index) & target.rect());
                   paint(clip & strip(index));
               });
}

void FillOver(const QImage& target, const QRegion& clip, QRgb color)
{
    const QRegion inside = clip & target.rect();
    for (const QRect& part : inside)
        for (int y = part.top(); y <= part.bottom(); ++y)
            FillRow(reinterpret_cast<std::uint32_t*>(const_cast<uchar*>(target.constScanLine(y))) + part.left(),
                    part.width(), color);
}
}
