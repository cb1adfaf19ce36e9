#include "engine/ui/EventTrigger.h"

namespace engine {}  // namespace engine
