#include "tests/engine/physics/PhysicsProbe.h"

namespace engine::testing {

ENGINE_REGISTER(PhysicsProbe)

}  // namespace engine::testing
