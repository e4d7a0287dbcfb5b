#pragma once

#include <string>
#include <string_view>

/// The wording that many screens share. An icon is that of the label which shows the text.
namespace shell
{
inline constexpr const char* cannotConnectText = "Cannot connect to server";
inline constexpr const char* serverFailureText = "Internal server error. Please try again later.";
inline constexpr const char* inventoryFullText = "Inventory is full!";

std::string WithIcon(std::string_view text);

/// The icon and "1.23M".
std::string AmountText(double amount);

/// The icon and a whole number in plain digits.
std::string CountText(double count);

/// "%37" for 0.37.
std::string PercentText(double fraction);
}
