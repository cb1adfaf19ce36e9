#include "core/scenes/SceneLoadingList.h"
