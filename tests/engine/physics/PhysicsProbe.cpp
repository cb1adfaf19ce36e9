/*
 * Holds the one ENGINE_TEST_TYPE line that the probe class needs.
 */
#include "tests/engine/physics/PhysicsProbe.h"

#include "engine/testing/RuntimeFixture.h"

namespace engine::testing {

ENGINE_TEST_TYPE(PhysicsProbe)

}  // namespace engine::testing
