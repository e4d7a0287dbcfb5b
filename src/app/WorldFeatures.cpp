#include "app/WorldFeatures.h"

namespace app
{
WorldFeatures::WorldFeatures(ShellFeatures& shell) : shell(shell) {}
}
