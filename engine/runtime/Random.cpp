/*
 * Draws random values from the current runtime's one generator, so callers share a single sequence
 * and an extra draw anywhere shifts the later ones.
 */
#include "engine/runtime/Random.h"

#include "engine/runtime/Runtime.h"

namespace engine {

namespace {
RandomGenerator& Gen() { return Runtime::Current().Random(); }
}  // namespace

// Widening through int64_t keeps the sign: -1 seeds with 0xFFFFFFFFFFFFFFFF.
void Random::InitState(int seed) { Gen().Seed(static_cast<uint64_t>(static_cast<int64_t>(seed))); }
float Random::value() { return Gen().Value(); }
int Random::Range(int a, int b) { return Gen().Range(a, b); }
float Random::Range(float a, float b) { return Gen().Range(a, b); }
Vector3 Random::insideUnitSphere() { return Gen().InsideUnitSphere(); }
Vector2 Random::insideUnitCircle() { return Gen().InsideUnitCircle(); }
Vector3 Random::onUnitSphere() { return Gen().OnUnitSphere(); }
Quaternion Random::rotation() { return Gen().Rotation(); }

}  // namespace engine
