#include "missions/nodes/NoUseNode.h"

ENGINE_REGISTER(NoUseNode)
