#pragma once

#include <QString>

#include <charconv>
#include <cmath>
#include <iterator>

namespace ui
{
/// Builds the names of pictures and sizes in the artwork's caches. A screen that changes builds thousands of them in
/// one frame, and formatting their numbers with `%g` took a good part of laying out its texts. So numbers go in as
/// whole numbers in hexadecimal, those with fractions in 65536ths: finer than any size, share or ratio that makes a
/// different picture.
class CacheKey
{
public:
    explicit CacheKey(QStringView kind) { key.append(kind); }

    CacheKey& Number(long long number)
    {
        char digits[24];
        const auto written = std::to_chars(std::begin(digits), std::end(digits), number, 16);
        key.append(' ').append(QLatin1StringView(digits, written.ptr));
        return *this;
    }
    CacheKey& Fraction(double number) { return Number(std::llround(number * 65536)); }
    CacheKey& Text(QStringView text)
    {
        key.append(' ').append(text);
        return *this;
    }

    operator QString() const { return key; }

private:
    QString key;
};
}
