#include "engine/ui/EventTrigger.h"

namespace engine {

ENGINE_REGISTER(EventTrigger)

}  // namespace engine
