#pragma once

#include <stdexcept>

namespace state
{
/// A file, a document or a record that cannot be played with. `what()` says why.
class UnreadableRecord : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
}
