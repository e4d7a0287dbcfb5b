#include "ui/art/Blit.h"

#include <array>
#include <cmath>
#include <cstring>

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

/// A run of target pixels, and the way through the source that belongs to it.
struct Row
{
    std::uint32_t* target;
    int count;
    int u, v, stepU, stepV;
};

#if defined(__x86_64__)
#define AVX2 __attribute__((target("avx2")))

using Ints = std::int32_t __attribute__((vector_size(32)));
/// Eight pixels as sixteen pairs of channels. The low and the high channel of each pair are worked on in turn.
using Pixels = std::uint16_t __attribute__((vector_size(32)));

bool HasAvx2()
{
    return __builtin_cpu_supports("avx2");
}

/// A number from 0 to 256 for each pixel, repeated for both its pairs.
AVX2 inline Pixels Spread(Ints weights)
{
    return Pixels(weights | weights << 16);
}

AVX2 inline Pixels Mix(Pixels from, Pixels to, Pixels share)
{
    const Pixels rest = 256 - share;
    return ((from & 0xFF) * rest + (to & 0xFF) * share) >> 8 | (((from >> 8) * rest + (to >> 8) * share) & 0xFF00);
}

AVX2 inline Pixels Scaled(Pixels pixels, Pixels share)
{
    return Mix(Pixels{}, pixels, share);
}

struct Neighbours
{
    Pixels left, right;
};

AVX2 inline __m128 TwoPairs(const std::uint32_t* first, const std::uint32_t* second)
{
    return _mm_loadh_pi(__m128(_mm_loadu_si64(first)), reinterpret_cast<const __m64*>(second));
}

/// The eight pixels at those indexes, and the ones to their right. The gather instruction is far slower than this.
AVX2 inline Neighbours Gather(const std::uint32_t* source, const std::array<std::uint32_t, 8>& at)
{
    const __m256 first =
        _mm256_set_m128(TwoPairs(source + at[4], source + at[5]), TwoPairs(source + at[0], source + at[1]));
    const __m256 second =
        _mm256_set_m128(TwoPairs(source + at[6], source + at[7]), TwoPairs(source + at[2], source + at[3]));
    return {Pixels(_mm256_shuffle_ps(first, second, 0b10'00'10'00)),
            Pixels(_mm256_shuffle_ps(first, second, 0b11'01'11'01))};
}

AVX2 void BlendRow(const Row& row, const std::uint32_t* source, int stride, std::uint16_t opacity)
{
    constexpr Ints lanes{0, 1, 2, 3, 4, 5, 6, 7};
    Ints u = row.u + lanes * row.stepU;
    Ints v = row.v + lanes * row.stepV;
    for (int done = 0; done < row.count; done += 8, u += 8 * row.stepU, v += 8 * row.stepV)
    {
        // Past the end of the row, the source's first pixel is sampled and not stored.
        const Ints isInRow = lanes < row.count - done;
        const Ints indexes = (((v & isInRow) >> fractionBits) * stride + (u >> fractionBits)) & isInRow;
        std::array<std::uint32_t, 8> at{};
        std::memcpy(at.data(), &indexes, sizeof at);
        const Neighbours top = Gather(source, at);
        const Neighbours bottom = Gather(source + stride, at);
        if (const auto any = __m256i(top.left | top.right | bottom.left | bottom.right); _mm256_testz_si256(any, any))
            continue;

        const Pixels across = Spread(u >> 8 & 0xFF);
        Pixels color =
            Mix(Mix(top.left, top.right, across), Mix(bottom.left, bottom.right, across), Spread(v >> 8 & 0xFF));
        if (opacity < 256)
            color = Scaled(color, Pixels{} + opacity);

        auto* const target = reinterpret_cast<__m256i*>(row.target + done);
        // Masked stores are many times slower than plain ones on some processors, so only the row's end has them.
        const bool isWhole = row.count - done >= 8;
        const auto behind = Pixels(isWhole ? _mm256_loadu_si256(target)
                                           : _mm256_maskload_epi32(reinterpret_cast<int*>(target), __m256i(isInRow)));
        const Pixels blended = color + Scaled(behind, Spread(256 - (Ints(color) >> 24 & 0xFF)));
        if (isWhole)
            _mm256_storeu_si256(target, __m256i(blended));
        else
            _mm256_maskstore_epi32(reinterpret_cast<int*>(target), __m256i(isInRow), __m256i(blended));
    }
}
#else
bool HasAvx2()
{
    return false;
}

void BlendRow(const Row&, const std::uint32_t*, int, std::uint16_t) {}
#endif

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
}

bool CanBlitOn(const QImage& target)
{
    return HasAvx2() &&
           (target.format() == QImage::Format_RGB32 || target.format() == QImage::Format_ARGB32_Premultiplied);
}

void Blit(const QImage& target, const QRegion& clip, const QImage& source, const QTransform& transform, float opacity)
{
    bool isInvertible = false;
    const QTransform back = transform.inverted(&isInvertible);
    const QRectF covered = transform.mapRect(QRectF(source.rect())) & QRectF(target.rect());
    // Squashed to nothing, it would overflow the fixed-point numbers.
    const double steepest =
        std::max({std::abs(back.m11()), std::abs(back.m12()), std::abs(back.m21()), std::abs(back.m22())});
    if (!isInvertible || !(steepest < largestStep) || !CanBlitOn(source) || covered.isEmpty())
        return;

    const auto* const pixels = reinterpret_cast<const std::uint32_t*>(source.constBits());
    // The backdrop has pushed the source out of the cache, and the processor cannot foresee a slanting way through it.
    for (qsizetype byte = 0, end = std::min(source.sizeInBytes(), mostPrefetched); byte < end; byte += cacheLine)
        __builtin_prefetch(reinterpret_cast<const char*>(pixels) + byte);
    const auto stride = static_cast<int>(source.bytesPerLine() / sizeof(std::uint32_t));
    const auto weight = static_cast<std::uint16_t>(std::lround(std::clamp(opacity, 0.0f, 1.0f) * 256));
    const auto fixed = [](double value) { return static_cast<std::int64_t>(value * one); };
    const std::int64_t stepU = fixed(back.m11());
    const std::int64_t stepV = fixed(back.m12());
    const std::int64_t limitU = fixed(source.width() - 1);
    const std::int64_t limitV = fixed(source.height() - 1);
    // What is left to paint after the rest of the screen has changed can be hundreds of small rectangles.
    const QRect reach = covered.toAlignedRect();
    for (const QRect& part : clip)
    {
        if (!part.intersects(reach))
            continue;
        const QRect box = (covered & QRectF(part)).toAlignedRect();
        const QPointF corner = back.map(QPointF(box.topLeft()) + QPointF(0.5, 0.5)) - QPointF(0.5, 0.5);
        for (int y = 0; y < box.height(); ++y)
        {
            const std::int64_t u = fixed(corner.x() + y * back.m21());
            const std::int64_t v = fixed(corner.y() + y * back.m22());
            std::int64_t first = 0;
            std::int64_t end = box.width();
            Confine(u, stepU, limitU, first, end);
            Confine(v, stepV, limitV, first, end);
            if (first >= end)
                continue;
            // The target is being painted on, so it must not be detached by asking for writable pixels.
            auto* const line =
                reinterpret_cast<std::uint32_t*>(const_cast<uchar*>(target.constScanLine(box.top() + y)));
            BlendRow({line + box.left() + first, static_cast<int>(end - first), static_cast<int>(u + first * stepU),
                      static_cast<int>(v + first * stepV), static_cast<int>(stepU), static_cast<int>(stepV)},
                     pixels, stride, weight);
        }
    }
}
}
