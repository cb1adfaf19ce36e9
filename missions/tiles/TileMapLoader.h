#pragma once
// Builds a tile map from a map string: every record "index:x:y:z:rx:ry:rz:static" followed by "$" places a copy of
// refTiles[index] at (x, y, z) + MapOffset + (-500, 0, -500), turned by the whole-degree angles, under the map
// root's "STATIC" group when the last field is exactly "1", else under "DYNAMIC". The text after the last "$" is not
// a record; fields past the eighth are ignored. Numbers are read in the invariant form ("-4.5", never "-4,5").
//
// A record the loader cannot read (fewer than eight fields, a number it cannot read, an index outside refTiles or
// naming a missing template) is skipped with an error line giving its place in the map; the rest is built.
//
// Three builds: all at once (LoadMap, the crane levels' way, on the layer "CraneBox", a pause every 6000 records),
// spread over frames (LoadMapAsync) and nearest tiles first (LoadMapAsyncFromPoint, 22 tiles a frame). Each build
// makes a new root at the world origin; the static group is merged by the mesh combiner when StaticBatching is on.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Template.h"

class TileMapLoader : public engine::Behaviour {
  ENGINE_TYPE(TileMapLoader, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  // The layer of everything the at-once build makes: the crane's cargo and zones meet on it.
  static constexpr int kCraneBoxLayer = 22;
  // Map space starts at this corner, so authored positions stay positive.
  static inline const engine::Vector3 kMapOrigin{-500.0f, 0.0f, -500.0f};
  static constexpr int kRecordsPerPause = 6000;
  static constexpr int kNearestFirstTilesPerFrame = 22;

  // One tile of the nearest-first build.
  struct Tile {
    Tile(engine::Vector3 pos, engine::Vector3 rot, int id, const std::string& isStatic,
         std::shared_ptr<engine::Template> obj, float distanceFromPoint)
        : pos(pos),
          rot(rot),
          id(id),
          isStatic(isStatic == "1"),
          obj(std::move(obj)),
          distanceFromPoint(distanceFromPoint) {}
    engine::Vector3 pos;
    engine::Vector3 rot;
    int id = 0;
    bool isStatic = false;
    std::shared_ptr<engine::Template> obj;
    float distanceFromPoint = 0.0f;
  };

  bool LoadAuto = true;
  bool StaticBatching = true;
  bool AddMeshColliders = false;
  bool RemoveLeftovers = true;
  bool PrepareForLightmapping = false;
  engine::Vector3 MapOffset;
  engine::Vector3 MapScale = engine::Vector3::One();
  std::vector<std::shared_ptr<engine::Template>> refTiles;
  std::string mapName;
  bool isMapLoaded = false;
  int currentOptimizationLevelIndex = 0;
  std::string myLatestMap;
  int currentMapIndex = 0;
  engine::Ref<engine::GameObject> nowMAP;

  // Each setter stores only a changed value.
  engine::Vector3 loadMapOffset() const { return MapOffset; }
  void loadMapOffset(const engine::Vector3& value);
  engine::Vector3 loadMapScale() const { return MapScale; }
  void loadMapScale(const engine::Vector3& value);
  bool loadAutoVal() const { return LoadAuto; }
  void loadAutoVal(bool value);
  bool loadStaticBatching() const { return StaticBatching; }
  void loadStaticBatching(bool value);
  bool loadAddMeshColliders() const { return AddMeshColliders; }
  void loadAddMeshColliders(bool value);
  bool loadRemoveLeftovers() const { return RemoveLeftovers; }
  void loadRemoveLeftovers(bool value);
  bool loadPrepareForLightmapping() const { return PrepareForLightmapping; }
  void loadPrepareForLightmapping(bool value);

  void Awake() override;

  // The builds run as routines of this loader (they stop if it is switched off or destroyed).
  engine::RoutineHandle LoadMap();
  // A frameSkip below 1 counts as 1 (a tile a frame).
  engine::RoutineHandle LoadMapAsync(int frameSkip);
  // objectsPerFrame is kept for callers; the pace is fixed.
  engine::RoutineHandle LoadMapAsyncFromPoint(engine::Vector3 point, int objectsPerFrame, int startAsyncAfterObjNr,
                                              std::function<void()> callBack);

  // The combiner's level text for currentOptimizationLevelIndex: 1 "medium", 2 "high", else "low".
  std::string OptimizationLevel() const;

 private:
  struct Groups {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Transform> statics;
    engine::Ref<engine::Transform> dynamics;
  };
  Groups MakeRoot(bool onCraneBoxLayer);
  bool ReadRecord(const std::vector<std::string>& records, size_t index, Tile& out) const;
  engine::GameObject* Copy(const Tile& tile, const engine::Vector3& euler, bool onCraneBoxLayer);
  static void FlagAndParent(engine::GameObject* copy, bool isStatic, const Groups& groups);
  bool Finish(const Groups& groups);

  engine::Routine BuildAtOnce();
  engine::Routine BuildSpread(int frameSkip);
  engine::Routine BuildNearestFirst(engine::Vector3 point, int startAsyncAfterObjNr, std::function<void()> callBack);
};
