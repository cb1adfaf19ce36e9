#include "engine/ui/HorizontalLayoutGroup.h"

namespace engine {}  // namespace engine
