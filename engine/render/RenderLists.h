#pragma once
// The live lists the frame's rendering reads instead of walking the scenes: cameras, lights, renderers, projectors
// and the behaviours the overlay pass calls (see engine/object/LiveList.h).
#include "engine/object/LiveList.h"
#include "engine/object/ObjectHost.h"

namespace engine::render {

int CameraKind();
int LightKind();
int RendererKind();
int GuiKind();
int ProjectorKind();

// The current host's list of a kind; null without a host.
inline LiveList* Live(int kind) {
  ObjectHost* host = ObjectHost::Current();
  return host ? &LiveLists::For(*host).Of(kind) : nullptr;
}

}  // namespace engine::render
