#include "engine/physics/FixedJoint.h"

namespace engine {}  // namespace engine
