/*
 * Detaches the object from its parent; a null parent means the scene root.
 */
#include "tools/utilities/SetParent.h"

#include "engine/object/Transform.h"

void SetParent::Init() { transform()->SetParent(nullptr, true); }
