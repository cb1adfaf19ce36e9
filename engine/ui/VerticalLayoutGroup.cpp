#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {}  // namespace engine
