/*
 * Draws a toggle each GUI pass and applies a change to the mesh renderers below this object.
 */
#include "tools/utilities/Wireframe.h"

#include "engine/object/GameObject.h"
#include "engine/render/GUI.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Screen.h"

void Wireframe::Start() {
  if (engine::Runtime::Current().GetDevice().GraphicsShaderLevel() < 40) gameObject()->SetActive(false);
}

void Wireframe::OnGUI() {
  auto* own = GetComponent<engine::MeshRenderer>();
  const bool on = own && own->enabled();
  // A screen height of 1080 puts the top of the box at 1054, leaving 10 below its 16.
  const engine::Rect box(10, static_cast<float>(engine::Screen::height()) - 16 - 10, 180, 16);
  const bool wanted = engine::GUI::Toggle(box, on, "Wireframe");
  if (wanted == on) return;
  // The search includes this object's own renderer, from which the next pass reads the toggle's
  // state.
  for (engine::MeshRenderer* r : GetComponentsInChildren<engine::MeshRenderer>(false)) r->SetEnabled(wanted);
}
