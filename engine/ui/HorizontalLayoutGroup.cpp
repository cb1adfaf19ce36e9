#include "engine/ui/HorizontalLayoutGroup.h"

namespace engine {

ENGINE_REGISTER(HorizontalLayoutGroup)

}  // namespace engine
