/*
 * Builds display strings by putting an icon's tag or a percent sign before text or a formatted
 * number.
 */
#include "shell/widgets/Texts.h"

#include "engine/text/FormatNumber.h"

namespace shell
{
std::string WithIcon(std::string_view text)
{
    // `append` takes the view as it is, without a temporary string.
    return std::string("<sprite=0>").append(text);
}

std::string AmountText(double amount)
{
    return WithIcon(engine::GetNumberFormat(amount));
}

std::string CountText(double count)
{
    return WithIcon(engine::FormatFixed(count));
}

std::string PercentText(double fraction)
{
    return "%" + engine::FormatFixed(fraction * 100);
}
}
