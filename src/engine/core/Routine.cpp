/*
 * Hands an exception that escapes a routine to RunGuarded by rethrowing it there.
 */
#include "engine/core/Routine.h"

#include "engine/core/Log.h"

namespace engine
{
void Routine::promise_type::unhandled_exception()
{
    RunGuarded([] { std::rethrow_exception(std::current_exception()); });
}
}
