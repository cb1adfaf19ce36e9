/*
 * Registers the editor tool components with the engine's type system, once per process however
 * often it is called. It first registers the libraries these tools build on, then hands each
 * component type to engine::RegisterType. A new component needs its header included above and its
 * own line in the list, or this function won't make it known to the engine.
 */
#include "tools/editor/ToolsEditorLibrary.h"

#include <mutex>

#include "core/util/CoreUtilLibrary.h"
#include "engine/object/TypeInfo.h"
#include "engine/physics/PhysicsLibrary.h"
#include "engine/ui/UiLibrary.h"
#include "tools/utilities/ToolsUtilitiesLibrary.h"
#include "tools/editor/AngleTest.h"
#include "tools/editor/DemoScript1.h"
#include "tools/editor/DrawArea.h"
#include "tools/editor/TerrainDataViewer.h"
#include "tools/editor/TerrainPlaneSetter.h"
#include "tools/editor/TerrainHeightMap.h"
#include "tools/editor/TerrainTexture.h"
#include "tools/editor/SnapTransformValue.h"
#include "tools/editor/MultipleRename.h"
#include "tools/editor/PivotBottomOffset.h"
#include "tools/editor/AnchorLocalPosition.h"
#include "tools/editor/TrashRandom.h"
#include "tools/editor/TriangleCounter.h"
#include "tools/editor/SceneObjectPrefabList.h"
#include "tools/editor/SceneObjectPrefabReplace.h"
#include "tools/editor/ColorShow.h"
#include "tools/editor/GetColorData.h"
#include "tools/editor/TagsAndLayersFixer.h"
#include "tools/editor/FieldOnlyTools.h"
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
  // The flag is shared by all callers: a second thread arriving during registration waits until
  // the first has finished, and later calls return at once. If the lambda throws, the flag stays
  // unset and the next call runs it again from the top.
  static std::once_flag once;
  std::call_once(once, [] {
    // The base libraries go first because the tools refer to their types; ShowTestInfo, for
    // example, holds a reference to engine::Text. None of these four may call back into
    // RegisterToolsEditorLibrary, since re-entering call_once on the same flag can deadlock.
    RegisterCoreUtilLibrary();
    engine::RegisterUiLibrary();
    engine::RegisterPhysicsLibrary();
    RegisterToolsUtilitiesLibrary();
    engine::RegisterType<ShowTestInfo>();
    engine::RegisterType<AngleTest>();
    engine::RegisterType<DrawArea>();
    engine::RegisterType<setrssss>();
    engine::RegisterType<triggrttrrtrt>();
    engine::RegisterType<DemoScript1>();
    // DemoScript2, TestButton and Ball have no header of their own name in the include list, so
    // they come in through other headers there.
    engine::RegisterType<DemoScript2>();
    engine::RegisterType<TestButton>();
    engine::RegisterType<Ball>();
    engine::RegisterType<GameObjectSelector>();
    // SelectorCondition is the base that SelectorTransformCondition names in its ENGINE_TYPE, and
    // it stays ahead of it in the list.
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
    // Covers the component alone; its nested TerrainTree is declared with ENGINE_RECORD and has no
    // line here.
    engine::RegisterType<TerrainDataViewer>();
    engine::RegisterType<TerrainPlaneSetter>();
    engine::RegisterType<TerrainHeightMap>();
    engine::RegisterType<TerrainTexture>();
    engine::RegisterType<SnapTransformValue>();
    engine::RegisterType<MultipleRename>();
    engine::RegisterType<PivotBottomOffset>();
    engine::RegisterType<AnchorLocalPosition>();
    engine::RegisterType<TrashRandom>();
    engine::RegisterType<TriangleCounter>();
    engine::RegisterType<SceneObjectPrefabList>();
    engine::RegisterType<SceneObjectPrefabReplace>();
    engine::RegisterType<ColorShow>();
    engine::RegisterType<GetColorData>();
    engine::RegisterType<TagsAndLayersFixer>();
    // The types from here to the end also lack an include of their own name. Before removing an
    // include that seems unneeded, check that it doesn't declare one of them.
    engine::RegisterType<SaveMesh>();
    engine::RegisterType<DataFillHelper>();
    engine::RegisterType<ColorTexturePicker>();
    engine::RegisterType<GizmoNameLabel>();
    engine::RegisterType<ParseProjectSetting>();
    engine::RegisterType<MultiplePrefabsManager>();
    engine::RegisterType<qb_ObjectContainer>();
  });
}
