/*
 * Writes numbers as text by working on their decimal digits instead of on binary fractions.
 * Decimal takes a magnitude to a trusted number of digits, and Fixed cuts those to the wanted
 * decimals, rounds and places the point. The FormatFixed overloads differ in the digits they
 * trust, and GetNumberFormat and FormatGrouped build on them.
 */
#include "engine/text/FormatNumber.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace engine
{
namespace
{
// Entry i stands for 1,000 to the power i + 1, so the last one is 10^132.
constexpr std::array<std::string_view, 44> numberFormats = {
    "K",  "M",  "B",  "T",  "Aa", "Ab", "Ac", "Ad", "Ae", "Af", "Ag", "Ah", "Ai", "Aj", "Ak",
    "Al", "Am", "An", "Ao", "Ap", "Aq", "Ar", "As", "At", "Au", "Av", "Aw", "Ax", "Ay", "Az",
    "Ba", "Bb", "Bc", "Bd", "Be", "Bf", "Bg", "Bh", "Bi", "Bj", "Bk", "Bl", "Bm", "Bn"};

constexpr int doubleDigits = 15;
constexpr int floatDigits = 7;

/// A magnitude as d.ddd times ten to the `exponent`.
struct Decimal
{
    // Needs a finite magnitude that is not negative, and at least two digits, since the parts are
    // found by position. With three digits "1.23e+05" has its sign at index 5. from_chars accepts
    // no plus, so that is skipped.
    Decimal(double magnitude, int significantDigits)
    {
        std::array<char, 32> buffer{};
        char* const end =
            std::to_chars(buffer.begin(), buffer.end(), magnitude, std::chars_format::scientific, significantDigits - 1)
                .ptr;
        digits.assign(1, buffer[0]).append(&buffer[2], significantDigits - 1);
        const char* const sign = &buffer[significantDigits + 2];
        std::from_chars(*sign == '+' ? sign + 1 : sign, end, exponent);
    }

    std::string digits;
    int exponent = 0;
};

// Carries through nines, so "999" becomes "1000" and the text may grow at the front.
void Increment(std::string& digits)
{
    auto digit = digits.rbegin();
    for (; digit != digits.rend() && *digit == '9'; ++digit)
        *digit = '0';
    if (digit == digits.rend())
        digits.insert(0, 1, '1');
    else
        ++*digit;
}

std::string Fixed(double number, int significantDigits, int decimals)
{
    if (std::isnan(number))
        return "0";
    if (std::isinf(number))
        return number < 0 ? "-Inf" : "Inf";

    auto [text, exponent] = Decimal(std::abs(number), significantDigits);
    // Leading zeros bring the units digit to index 0: 0.05 becomes "005…".
    if (exponent < 0)
        text.insert(0, -exponent, '0');
    const std::size_t length = std::max(exponent, 0) + 1 + decimals;
    // 2.675 to two decimals keeps "267"; the next digit is 5, so it becomes "268".
    const bool roundsUp = text.size() > length && text[length] >= '5';
    text.resize(length, '0');
    if (roundsUp)
        Increment(text);

    // A value that rounds to zero loses its sign: -0.001 gives "0.00".
    const bool isNegative = number < 0 && text.find_first_not_of('0') != std::string::npos;
    // Counted from the end, because rounding may have added a digit in front.
    if (decimals > 0)
        text.insert(text.size() - decimals, 1, '.');
    return isNegative ? '-' + text : text;
}
}

std::string GetNumberFormat(double number)
{
    if (number < 0)
        return "0";
    // Also keeps zero away from the logarithm below.
    if (!std::isfinite(number) || number < 1)
        return FormatFixed(number, 2);

    const int exponent = static_cast<int>(std::floor(std::log10(number)));
    const int thousands = exponent / 3;
    if (thousands == 0)
        return FormatFixed(number, 2);
    // 1,234,567 has exponent 6 and so two thousands: 1.234567 becomes "1.23M".
    if (thousands <= std::ssize(numberFormats))
        return FormatFixed(number / std::floor(std::pow(10.0, 3 * thousands)), 2).append(numberFormats[thousands - 1]);

    // 9.999e140 would round to "10.00e140", so it is written as "1.00e141".
    const std::string mantissa = FormatFixed(number / std::pow(10.0, exponent), 2);
    return mantissa == "10.00" ? "1.00e" + std::to_string(exponent + 1) : mantissa + 'e' + std::to_string(exponent);
}

std::string FormatFixed(double number, int decimals)
{
    return Fixed(number, doubleDigits, decimals);
}

std::string FormatFixed(float number, int decimals)
{
    // Seven digits hide the error of widening: 2.675f is about 2.67499995, which becomes 2.675000
    // and then 2.68.
    return Fixed(number, floatDigits, decimals);
}

std::string FormatFixed(int number, int decimals)
{
    return Fixed(number, doubleDigits, decimals);
}

std::string FormatGrouped(double number)
{
    std::string text = FormatFixed(number);
    const std::size_t firstDigit = text.starts_with('-') ? 1 : 0;
    // Works from the right, so the places still to come do not shift. The sign is left out of the
    // count: -123 gets no comma.
    for (std::size_t end = text.size(); end > firstDigit + 3; end -= 3)
        text.insert(end - 3, 1, ',');
    return text;
}
}
