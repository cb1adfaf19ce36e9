#include "engine/physics/FixedJoint.h"

namespace engine {

ENGINE_REGISTER(FixedJoint)

}  // namespace engine
