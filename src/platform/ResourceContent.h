#pragma once

#include "engine/core/Content.h"

namespace platform
{
/// The content that is compiled into the program.
class ResourceContent : public engine::Content
{
public:
    ResourceContent();

    std::optional<std::string_view> Find(std::string_view path) const override;
    std::vector<std::string> List(std::string_view folder) const override;
};
}
