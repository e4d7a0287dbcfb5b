#include "app/WorldFeatures.h"

namespace app
{
WorldFeatures::WorldFeatures(ShellFeatures& shell) : World(shell.context, shell.music), shell(shell) {}
}
