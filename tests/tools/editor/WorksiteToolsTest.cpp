// The worksite-tools program on a fixture scene: what it writes, what it leaves alone, and how it refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/render/Mesh.h"
#include "engine/testing/RuntimeFixture.h"
#include "tools/editor/WorksiteTools.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are, so comparisons are exact. A file that cannot be opened
// reads as an empty string, which is why a test that needs a file checks that it exists.
std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Makes the parent folders first, because opening a stream does not create them. The temporary
// stream closes at the end of its statement, so the text is on disk when the call returns. An
// existing file is replaced.
void Write(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

// Every file under a folder with its bytes, to see that nothing changed.
std::map<std::string, std::string> Snapshot(const fs::path& root) {
  // Keys are paths relative to the root, and the sorted map makes two snapshots comparable with
  // ==. Folders are not recorded, so a new empty folder would not show as a difference.
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(root))
    if (e.is_regular_file()) files[fs::relative(e.path(), root).string()] = Read(e.path());
  return files;
}

// Three separate cases in one scene: a fence with points at x = 0, 2 and 4, a holder with a
// template instance, and two splines whose near ends lie 0.2 apart (5 and 5.2). The highest id is
// 23. Several components, the two splines under Joins among them, have no id on purpose, so a tool
// that must refer to them has to give them one.
const char* kScene = R"({
 "objects": [
  {"id": 1, "name": "Fence", "components": [
    {"id": 2, "type": "Spline", "fields": {"interpolation": "Linear"}},
    {"id": 3, "type": "MeshFilter"},
    {"id": 4, "type": "SplineFenceMaker", "fields": {"targetMeshFilter": {"ref": 3}, "targetSpline": {"ref": 2}}}],
   "children": [
    {"id": 5, "name": "P0", "position": [0, 0, 0], "components": [{"type": "SplineControlPoint"}]},
    {"id": 6, "name": "P1", "position": [2, 0, 0], "components": [{"type": "SplineControlPoint"}]},
    {"id": 7, "name": "P2", "position": [4, 0, 0], "components": [{"type": "SplineControlPoint"}]}]},
  {"id": 10, "name": "Holder", "children": [{"name": "Inst", "template": "Tpl"}]},
  {"id": 20, "name": "Joins", "components": [{"id": 21, "type": "SplineConnector"}], "children": [
    {"id": 22, "name": "A", "components": [{"type": "Spline"}], "children": [
      {"name": "A0", "position": [0, 0, 0], "components": [{"type": "SplineControlPoint"}]},
      {"name": "A1", "position": [5, 0, 0], "components": [{"type": "SplineControlPoint"}]}]},
    {"id": 23, "name": "B", "components": [{"type": "Spline"}], "children": [
      {"name": "B0", "position": [5.2, 0, 0], "components": [{"type": "SplineControlPoint"}]},
      {"name": "B1", "position": [9, 0, 0], "components": [{"type": "SplineControlPoint"}]},
      {"name": "B2", "position": [12, 0, 0], "components": [{"type": "SplineControlPoint"}]}]}]}
 ]
}
)";

class WorksiteTools : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { engine::testing::RegisterLibraries(); }
  // Runs before each test on that test's own temporary folder, so the changes one test writes
  // cannot reach the next. The scene's template "Tpl" is found as resources/Tpl.json.
  void SetUp() override {
    Write(assets.path() / "build.json", R"({"scenes": ["scenes/Fixture.json"]})");
    Write(assets.path() / "scenes/Fixture.json", kScene);
    Write(assets.path() / "resources/Tpl.json", R"({"root": {"name": "Inst", "components": [{"type": "SkySplines"}]}})");
  }
  // Runs the program in-process and returns its exit code. Both streams are emptied first, so out
  // and err hold the text of the latest run alone. The assets option goes in front, ahead of the
  // caller's own options such as --dry-run.
  int Tools(std::vector<std::string> args) {
    out.str("");
    err.str("");
    args.insert(args.begin(), {"--assets", assets.path().string()});
    return worksite_tools::Run(args, out, err);
  }
  // Parses the file again on each call, so a test sees what is on disk now and not what it read
  // before a run.
  nlohmann::json Scene() { return nlohmann::json::parse(Read(assets.path() / "scenes/Fixture.json")); }
  nlohmann::json Entry(const std::string& name) {
    // The parsed scene gets a name so that it outlives the loop over its objects; the match is
    // returned as a copy. Only top-level objects are searched, and a name that is not there gives
    // a JSON null.
    const nlohmann::json scene = Scene();
    for (auto& o : scene["objects"])
      if (o["name"] == name) return o;
    return nullptr;
  }

  engine::testing::TempDir assets;
  std::ostringstream out, err;
};

TEST_F(WorksiteTools, NoChangeWritesNothing) {
  const auto before = Snapshot(assets.path());
  // The method does run here, but it leaves the fence with the references the scene already gives
  // it, so the run succeeds without a write.
  EXPECT_EQ(Tools({"call", "scenes/Fixture.json", "Fence:SplineFenceMaker.GetRequireComponent"}), 0) << err.str();
  EXPECT_EQ(out.str(), "unchanged scenes/Fixture.json\n");
  EXPECT_EQ(Snapshot(assets.path()), before);
}

TEST_F(WorksiteTools, ABuiltMeshIsStoredAndReadsBackEqual) {
  // Taken before the run, to show that rewriting the file for the fence leaves the template
  // instance under Holder in its short form.
  const nlohmann::json holderBefore = Entry("Holder");
  ASSERT_EQ(Tools({"call", "scenes/Fixture.json", "Fence:SplineFenceMaker.UpdateMesh"}), 0) << err.str();
  EXPECT_EQ(out.str(), "changed Fence\nwrote scenes/Fixture.json\n");
  const fs::path meshFile = assets.path() / "resources/Meshes/Fixture/Fence.mesh.json";
  ASSERT_TRUE(fs::exists(meshFile));
  std::string error;
  auto stored = std::dynamic_pointer_cast<engine::Mesh>(engine::LoadMeshAsset(meshFile, error));
  ASSERT_TRUE(stored) << error;
  // Three control points with two vertices each make 6.
  EXPECT_EQ(stored->vertexCount(), 6);
  // Two segments of two triangles each. The second segment repeats the first with 2 added to each
  // index: 0, 1, 3, 0, 3, 2 becomes 2, 3, 5, 2, 5, 4.
  EXPECT_EQ(stored->triangles(), (std::vector<int>{0, 1, 3, 0, 3, 2, 2, 3, 5, 2, 5, 4}));
  // Vertex 4 opens the third pair, at the control point with x = 4, and its u is that same
  // distance from the start, not a fraction of the whole length.
  EXPECT_EQ(stored->uv()[4], engine::Vector2(4, 0));
  EXPECT_EQ(stored->tangents().size(), 6u);
  // Writing what was read gives the same text.
  EXPECT_EQ(engine::MeshFileText(*stored), Read(meshFile));
  const nlohmann::json fence = Entry("Fence");
  // Component 1 is the MeshFilter. The stored name is relative to resources and drops the
  // .mesh.json ending.
  EXPECT_EQ(fence["components"][1]["fields"]["mesh"]["asset"], "Meshes/Fixture/Fence");
  // The scene ends the fence's list with SplineFenceMaker, so a MeshCollider in last place was
  // added by the step.
  EXPECT_EQ(fence["components"].back()["type"], "MeshCollider");
  EXPECT_EQ(Entry("Holder"), holderBefore);
  // The scene reads as written: running the step again changes nothing more than the same mesh.
  const auto after = Snapshot(assets.path());
  EXPECT_EQ(Tools({"call", "scenes/Fixture.json", "Fence:SplineFenceMaker.GetRequireComponent"}), 0);
  EXPECT_EQ(out.str(), "unchanged scenes/Fixture.json\n");
  EXPECT_EQ(Snapshot(assets.path()), after);
}

TEST_F(WorksiteTools, DryRunWritesNothing) {
  const auto before = Snapshot(assets.path());
  EXPECT_EQ(Tools({"--dry-run", "call", "scenes/Fixture.json", "Fence:SplineFenceMaker.UpdateMesh"}), 0);
  // The step still runs in memory, which is how the change can be reported. The snapshot below
  // covers the mesh file as well as the scene.
  EXPECT_EQ(out.str(), "changed Fence\nwould write scenes/Fixture.json\n");
  EXPECT_EQ(Snapshot(assets.path()), before);
}

TEST_F(WorksiteTools, RefusalsNameWhatIsWrongAndWriteNothing) {
  // Code 2 stands for a request that is wrong in itself, such as an unknown name, method or
  // command. Code 1 stands for a file that cannot be read or stored.
  struct Case {
    std::vector<std::string> args;
    int code;
    const char* says;
  } cases[] = {
      {{"call", "scenes/Fixture.json", "Nope:SplineFenceMaker.UpdateMesh"}, 2, "no object \"Nope\""},
      {{"call", "scenes/Fixture.json", "Fence/P9:SplineFenceMaker.UpdateMesh"}, 2, "\"Fence/P9\""},
      {{"call", "scenes/Fixture.json", "Fence:Nope.UpdateMesh"}, 2, "unknown type \"Nope\""},
      {{"call", "scenes/Fixture.json", "Fence:SplineRectangleMaker.UpdateMesh"}, 2, "has no SplineRectangleMaker"},
      {{"call", "scenes/Fixture.json", "Fence:SplineFenceMaker.Nope"}, 2, "unknown method"},
      {{"call", "scenes/Fixture.json", "Fence:SplineFenceMaker.UpdateMesh=3"}, 2, "takes no argument \"3\""},
      {{"call", "scenes/Fixture.json", "Holder/Inst:SkySplines.SearchCuevys"}, 2, "inside a template instance"},
      {{"call", "scenes/Fixture.json", "Fence"}, 2, "is not PATH:Type.Method"},
      {{"add", "scenes/Fixture.json", "Fence", "Nope"}, 2, "unknown type \"Nope\""},
      {{"call", "scenes/Missing.json", "Fence:SplineFenceMaker.UpdateMesh"}, 1, "cannot be read"},
      {{"paint", "scenes/Fixture.json"}, 2, "unknown command"},
  };
  // The first step is good: nothing of it may be written when a later one fails.
  for (const Case& c : cases) {
    const auto before = Snapshot(assets.path());
    std::vector<std::string> args = c.args;
    // Puts the good step right after the scene path, so the row's own step comes second. For
    // example, call, scene, Nope:... becomes call, scene, Fence:...UpdateMesh, Nope:.... The rows
    // with add, paint or the missing scene run as they stand.
    if (args[0] == "call" && args.size() > 2 && args[1] == "scenes/Fixture.json")
      args.insert(args.begin() + 2, "Fence:SplineFenceMaker.UpdateMesh");
    EXPECT_EQ(Tools(args), c.code) << c.says;
    EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
    EXPECT_EQ(Snapshot(assets.path()), before) << c.says;
  }
  // A mesh that cannot be stored: exit 1, and the scene stays as it was.
  Write(assets.path() / "resources/Meshes/Fixture", "a file where the folder would go");
  // Taken after the blocking file is in place, so that file counts as part of the expected state.
  // It has the name of the folder the mesh needs, so the folder cannot be made.
  const auto before = Snapshot(assets.path());
  EXPECT_EQ(Tools({"call", "scenes/Fixture.json", "Fence:SplineFenceMaker.UpdateMesh"}), 1);
  EXPECT_EQ(Snapshot(assets.path()), before);
}

TEST_F(WorksiteTools, JoinedSplinesGoAtOnceAndNewPointsAreWritten) {
  // Both steps go into one run and in this order: the set-up collects the splines that the
  // connecting step then joins.
  ASSERT_EQ(Tools({"call", "scenes/Fixture.json", "Joins:SplineConnector.AuthoringSetUp",
                   "Joins:SplineConnector.ConnectSplines"}),
            0)
      << err.str();
  const nlohmann::json joins = Entry("Joins");
  // B is gone from the children in the same run, not merely marked for removal.
  ASSERT_EQ(joins["children"].size(), 1u);
  const nlohmann::json& a = joins["children"][0];
  EXPECT_EQ(a["name"], "A");
  // A had 2 points and B had 3. The ends at 5 and 5.2 become one, so 2 + 3 - 1 = 4 remain, and the
  // last of them is B's far end at 12.
  ASSERT_EQ(a["children"].size(), 4u);
  EXPECT_EQ(a["children"][3]["position"], nlohmann::json::parse("[12.0, 0.0, 0.0]"));
  EXPECT_EQ(a["children"][3]["components"][0]["type"], "SplineControlPoint");
  // Every id in the file is one object's or component's only.
  std::vector<long long> ids;
  // A std::function, because the lambda calls itself. It walks objects and arrays alike and picks
  // up the value under "id"; references sit under "ref" and are therefore not counted as second
  // uses.
  std::function<void(const nlohmann::json&)> collect = [&](const nlohmann::json& j) {
    if (j.is_object() && j.contains("id")) ids.push_back(j["id"].get<long long>());
    if (j.is_object() || j.is_array())
      for (const auto& v : j) collect(v);
  };
  collect(Scene());
  // A set drops duplicates, so equal sizes mean that no id occurs twice.
  EXPECT_EQ(std::set<long long>(ids.begin(), ids.end()).size(), ids.size());
  // The list the connector kept names the remaining spline, which got an id of its own for it.
  const nlohmann::json& spline = a["components"][0];
  ASSERT_TRUE(spline.contains("id"));
  // The list had an entry for each of the two splines after the set-up; after the join a single
  // reference may remain, with none left over for B.
  EXPECT_EQ(joins["components"][0]["fields"]["sourceSplineList"], nlohmann::json::array({{{"ref", spline["id"]}}}));
}

TEST_F(WorksiteTools, AddRunsTheSetUp) {
  ASSERT_EQ(Tools({"add", "scenes/Fixture.json", "Joins", "SplineSegmentManager"}), 0) << err.str();
  const nlohmann::json joins = Entry("Joins");
  // The scene gives Joins one component, so the new one comes second, behind the connector.
  ASSERT_EQ(joins["components"].size(), 2u);
  EXPECT_EQ(joins["components"][1]["type"], "SplineSegmentManager");
  const nlohmann::json& a = joins["children"][0]["components"][0];
  const nlohmann::json& b = joins["children"][1]["components"][0];
  // Nobody calls a method here: adding the component is enough to fill its results, in the order
  // of the children. Both splines came without ids, so the references can be written only once ids
  // have been assigned.
  EXPECT_EQ(joins["components"][1]["fields"]["results"],
            nlohmann::json::array({{{"ref", a["id"]}}, {{"ref", b["id"]}}}));
  std::set<long long> ids = {joins["components"][1]["id"].get<long long>(), a["id"].get<long long>(),
                             b["id"].get<long long>()};
  EXPECT_EQ(ids.size(), 3u);
  // The set is sorted, so its first entry is the smallest. If that is above 23, the highest id in
  // the scene, none of the three new ids can clash with an old one.
  EXPECT_GT(*ids.begin(), 23);
}

}  // namespace
