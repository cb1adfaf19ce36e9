#include "tools/editor/ToolsEditorLibrary.h"

#include <mutex>

#include "core/util/CoreUtilLibrary.h"
#include "engine/object/TypeInfo.h"
#include "engine/physics/PhysicsLibrary.h"
#include "engine/ui/UiLibrary.h"
#include "tools/editor/AngleTest.h"
#include "tools/editor/DemoScript1.h"
#include "tools/editor/DrawArea.h"
#include "tools/editor/GameObjectSelector.h"
#include "tools/editor/SelectorCondition.h"
#include "tools/editor/SelectorComponentCondition.h"
#include "tools/editor/SelectorEditorFlagCondition.h"
#include "tools/editor/SelectorImageCondition.h"
#include "tools/editor/SelectorMeshFilterCondition.h"
#include "tools/editor/SelectorNameCondition.h"
#include "tools/editor/SelectorRendererCondition.h"
#include "tools/editor/SelectorTagAndLayerCondition.h"
#include "tools/editor/SelectorTextCondition.h"
#include "tools/editor/SelectorTransformCondition.h"
#include "tools/editor/MaterialReplace.h"
#include "tools/editor/Placeholders.h"
#include "tools/editor/ShowTestInfo.h"
#include "tools/editor/setrssss.h"
#include "tools/editor/triggrttrrtrt.h"

void RegisterToolsEditorLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterCoreUtilLibrary();
    engine::RegisterUiLibrary();
    engine::RegisterPhysicsLibrary();
    engine::RegisterType<ShowTestInfo>();
    engine::RegisterType<AngleTest>();
    engine::RegisterType<DrawArea>();
    engine::RegisterType<setrssss>();
    engine::RegisterType<triggrttrrtrt>();
    engine::RegisterType<DemoScript1>();
    engine::RegisterType<DemoScript2>();
    engine::RegisterType<TestButton>();
    engine::RegisterType<Ball>();
    engine::RegisterType<GameObjectSelector>();
    engine::RegisterType<SelectorCondition>();
    engine::RegisterType<SelectorComponentCondition>();
    engine::RegisterType<SelectorEditorFlagCondition>();
    engine::RegisterType<SelectorImageCondition>();
    engine::RegisterType<SelectorMeshFilterCondition>();
    engine::RegisterType<SelectorNameCondition>();
    engine::RegisterType<SelectorRendererCondition>();
    engine::RegisterType<SelectorTagAndLayerCondition>();
    engine::RegisterType<SelectorTextCondition>();
    engine::RegisterType<SelectorTransformCondition>();
    engine::RegisterType<MaterialReplace>();
  });
}
