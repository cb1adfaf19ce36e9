#include "missions/nodes/NoUseNode.h"
