#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

/// The fuzz targets: one for each kind of bytes that come from outside. A target throws when a promise is broken, and
/// returns whether the input was accepted, so that the tests can tell that the seeds still get past the reader.
namespace fuzz
{
/// As a save file, and again as the text inside one. A record that is accepted must be adopted, survive some play, and
/// be readable once it is saved.
bool ExerciseSave(std::string_view bytes);

/// As each of the server's replies. What is accepted must read back the same, and its times and numbers must be fit to
/// be shown.
bool ExerciseReply(std::string_view bytes);

/// As markup, and as a player's text that must come through markup unchanged. Accepted if it has a colour or an icon.
bool ExerciseMarkup(std::string_view bytes);

/// As requests to a server with two players, one a line: `METHOD path body`, or `+HOURS` to move its clock. `$a` and
/// `$b` stand for the players' uids, `$gift` for the latest gift listed and `$foe` for the latest opponent. The server
/// must not fail, a refusal must change nothing, and the game must be able to read every answer. Accepted if no request
/// was refused.
bool ExerciseRequest(std::string_view bytes);

inline void Require(bool holds, std::string_view promise)
{
    if (!holds)
        throw std::logic_error(std::string(promise));
}
}
