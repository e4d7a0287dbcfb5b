#pragma once

#include <string>

/// Numbers as the player reads them, the same in every locale. A value is first taken to the digits that its type can
/// be trusted with (15 for a double, 7 for a float) and then rounded with halves away from zero, so 2.675 gives 2.68.
namespace engine
{
/// Two decimals and a suffix for each factor of 1,000: "999.99", "1.23M", "1.00Aa". Negative numbers are "0".
std::string GetNumberFormat(double number);

/// The formats "f0", "f1" and "f2": digits only, with that many decimals.
std::string FormatFixed(double number, int decimals = 0);
std::string FormatFixed(float number, int decimals = 0);
std::string FormatFixed(int number, int decimals = 0);

/// The format "n0": a whole number with a comma between the thousands.
std::string FormatGrouped(double number);
}
