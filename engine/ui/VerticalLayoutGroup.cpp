#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

ENGINE_REGISTER(VerticalLayoutGroup)

}  // namespace engine
