#include "app/ShellFeatures.h"

namespace app
{
ShellFeatures::ShellFeatures(Core& core) : core(core) {}
}
