#pragma once

#include "net/Http.h"
#include "net/Replies.h"
#include "shell/hud/UIManager.h"
#include "shell/widgets/Texts.h"

namespace online
{
/// Ends a request that the player waited for: lifts the loading cover and tells him if the server could not be reached.
/// Returns whether the request succeeded.
inline bool FinishLoading(shell::UIManager& ui, int status)
{
    ui.OpenLoading(false);
    if (net::IsServerFailure(status))
        ui.OpenPopUp(shell::cannotConnectText);
    return net::IsSuccess(status);
}

/// The same for a request that is answered with a record. A reply that cannot be read counts as no answer.
template <class Record>
std::optional<Record> FinishLoading(shell::UIManager& ui, int status, std::string_view reply)
{
    if (!FinishLoading(ui, status))
        return std::nullopt;
    auto record = net::ReadReply<Record>(reply);
    if (!record)
        ui.OpenPopUp(shell::cannotConnectText);
    return record;
}
}
