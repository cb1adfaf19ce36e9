#pragma once
// A count of changes to which components sit where: a component added or removed, an object freed, a transform
// reparented or replaced. A cache of "the nearest component of a kind above this object" holds while it stands
// still, which spares hot loops an ancestor walk per object per step.
#include <cstdint>

namespace engine {

uint64_t HierarchyEpoch();
void BumpHierarchyEpoch();

// A count of changes to which objects are active in the hierarchy and to objects' layers: what decides whether an
// object takes part in a system at all, so a system can skip asking each object again while it stands still.
uint64_t ActivityEpoch();
void BumpActivityEpoch();

// A count of transforms given a different local scale. With the hierarchy's count it covers every change of a world scale, so
// a system that keeps sizes worked out from scales can skip looking at each object's scale while both stand still.
uint64_t ScaleEpoch();
void BumpScaleEpoch();

}  // namespace engine
