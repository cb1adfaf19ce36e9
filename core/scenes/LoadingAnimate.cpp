#include "core/scenes/LoadingAnimate.h"
