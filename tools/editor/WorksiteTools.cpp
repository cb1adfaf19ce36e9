/*
 * Turns a command line into steps, applies them by reflection to one loaded scene and writes the
 * result back if it differs. Run parses first, then builds a runtime in editing mode over a
 * throwaway data folder, opens the scene and stops at the first step that fails. Turning the scene
 * into text also collects the new meshes through a callback. Those files are written before the
 * scene that refers to them.
 */
#include "tools/editor/WorksiteTools.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>

#include "engine/device/AppPaths.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeInfo.h"
#include "engine/object/Value.h"
#include "engine/render/Mesh.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneFile.h"

namespace worksite_tools {

namespace {

namespace fs = std::filesystem;

struct Step {
  std::string path, type, method, arg;
  bool hasArg = false;
};

struct Command {
  fs::path assets;
  uint64_t seed = 0;
  bool dryRun = false;
  bool add = false;
  std::string file;
  std::vector<Step> steps;
};

// A failure with its exit code.
struct Failure {
  int code;
  std::string message;
};

// The argument is cut off at the first "=", so it may itself hold "=", ":" or ".". "A/B:C.D=x:1"
// gives path "A/B", type "C", method "D" and argument "x:1".
std::optional<Step> ParseStep(const std::string& text) {
  Step s;
  std::string head = text;
  if (const size_t eq = head.find('='); eq != std::string::npos) {
    s.arg = head.substr(eq + 1);
    // Tells an empty argument ("=" with nothing after it) from no argument at all.
    s.hasArg = true;
    head.resize(eq);
  }
  const size_t colon = head.rfind(':');
  if (colon == std::string::npos || colon == 0) return std::nullopt;
  s.path = head.substr(0, colon);
  const std::string call = head.substr(colon + 1);
  // The last dot splits, so a type name may contain dots. An empty type or method is refused.
  const size_t dot = call.rfind('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == call.size()) return std::nullopt;
  s.type = call.substr(0, dot);
  s.method = call.substr(dot + 1);
  return s;
}

// Options must come before the verb, since the loop stops at the first word without "--". nullopt
// means success; after a Failure, c may be half filled.
std::optional<Failure> ParseCommand(const std::vector<std::string>& args, Command& c) {
  size_t i = 0;
  auto bad = [](std::string m) { return Failure{2, std::move(m)}; };
  for (; i < args.size() && args[i].starts_with("--"); ++i) {
    const std::string& a = args[i];
    if (a == "--dry-run") {
      c.dryRun = true;
    } else if (a == "--assets" || a == "--seed") {
      if (i + 1 >= args.size()) return bad(a + " needs a value");
      const std::string& v = args[++i];
      if (a == "--assets") {
        c.assets = v;
      } else {
        // The whole text must be consumed, so "12x" is refused, and so is "-1", as the seed is
        // unsigned.
        auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), c.seed);
        if (ec != std::errc() || end != v.data() + v.size()) return bad("--seed needs a whole number, not \"" + v + "\"");
      }
    } else {
      return bad("unknown option " + a);
    }
  }
  if (i >= args.size()) return bad("missing command (call or add)");
  const std::string verb = args[i++];
  if (verb != "call" && verb != "add") return bad("unknown command \"" + verb + "\"");
  if (i >= args.size()) return bad("missing FILE");
  c.file = args[i++];
  if (verb == "add") {
    if (args.size() - i != 2) return bad("add needs PATH and Type");
    c.add = true;
    c.steps.push_back({args[i], args[i + 1], "AuthoringSetUp", "", false});
    return std::nullopt;
  }
  if (i >= args.size()) return bad("call needs at least one PATH:Type.Method");
  for (; i < args.size(); ++i) {
    auto step = ParseStep(args[i]);
    if (!step) return bad("\"" + args[i] + "\" is not PATH:Type.Method[=ARG]");
    c.steps.push_back(*step);
  }
  return std::nullopt;
}

// An argument as the value kinds methods take: true/false, a whole number, a number, else text.
engine::Value ParseArg(const std::string& text) {
  if (text == "true") return engine::Value(true);
  if (text == "false") return engine::Value(false);
  // The order decides the kind: "5" becomes an int, "5.0" stops the int parse at the dot and
  // becomes a float, and "5x" stays text. A whole number too big for an int, such as 3000000000,
  // falls through to float.
  int i = 0;
  if (auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), i);
      ec == std::errc() && end == text.data() + text.size())
    return engine::Value(i);
  float f = 0;
  if (auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), f);
      ec == std::errc() && end == text.data() + text.size())
    return engine::Value(f);
  return engine::Value(text);
}

// Looks up the object, the type, then the component and method, and turns each miss into a Failure
// with code 2. Earlier steps stay applied in memory when a later one fails, so the caller must
// return without writing.
std::optional<Failure> RunStep(engine::SceneFile& scene, const Step& s, bool add) {
  engine::GameObject* g = scene.Find(s.path);
  if (!g) return Failure{2, "no object \"" + s.path + "\""};
  if (scene.InTemplateInstance(g)) return Failure{2, "\"" + s.path + "\" is inside a template instance"};
  const engine::TypeInfo* type = engine::TypeInfo::Find(s.type);
  if (!type || !type->IsObjectType()) return Failure{2, "unknown type \"" + s.type + "\""};
  engine::Component* c = nullptr;
  if (add) {
    c = g->AddComponent(*type);
    if (!c) return Failure{2, "\"" + s.type + "\" cannot be added to \"" + s.path + "\""};
    // The set-up method is optional: a type that has none, or one that takes an argument, is just
    // added.
    const engine::TypeInfo* owner = nullptr;
    if (const engine::MethodInfo* m = type->FindMethod("AuthoringSetUp", owner); m && m->arity == 0)
      m->invoke(owner->Adjust(c), engine::Value(), nullptr);
    return std::nullopt;
  }
  c = g->GetComponent(s.type);
  if (!c) return Failure{2, "\"" + s.path + "\" has no " + s.type};
  const engine::TypeInfo* owner = nullptr;
  const engine::MethodInfo* m = c->GetType().FindMethod(s.method, owner);
  if (!m) return Failure{2, "unknown method \"" + s.type + "." + s.method + "\""};
  // Checking the arity before the call gives a message about a missing or surplus argument,
  // leaving a false result from invoke to mean a value of the wrong kind.
  if (m->arity == 1 && !s.hasArg) return Failure{2, s.type + "." + s.method + " needs an argument"};
  if (m->arity == 0 && s.hasArg) return Failure{2, s.type + "." + s.method + " takes no argument \"" + s.arg + "\""};
  const engine::Value arg = s.hasArg ? ParseArg(s.arg) : engine::Value();
  // The method may belong to another type than the component's own, so invoke gets the pointer
  // adjusted by the owner found in the lookup, not c itself.
  if (!m->invoke(owner->Adjust(c), arg, nullptr))
    return Failure{2, "argument \"" + s.arg + "\" does not fit " + s.type + "." + s.method};
  return std::nullopt;
}

// Owns the runtime's data folder for one run and deletes it with its contents at the end. The
// random number in the name makes a clash between overlapping runs unlikely.
class TempFolder {
 public:
  TempFolder() {
    std::random_device rd;
    path_ = fs::temp_directory_path() / ("worksite-tools-" + std::to_string(rd()));
    fs::create_directories(path_);
  }
  ~TempFolder() {
    // With an error code, a failed removal is ignored instead of throwing out of the destructor,
    // which would end the program.
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Writes a temporary file beside the target and renames it over the target, so a failed write
// leaves the old text in place.
bool WriteText(const fs::path& file, const std::string& text, std::string& error) {
  std::error_code ec;
  const fs::path temp = file.string() + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so the check below also catches errors that show up only then,
    // such as a full disk.
    out.close();
    if (!out) return error = "cannot write " + file.string(), false;
  }
  fs::rename(temp, file, ec);
  if (ec) {
    fs::remove(temp, ec);
    return error = "cannot write " + file.string(), false;
  }
  return true;
}

}  // namespace

const char* Usage() {
  return "usage: worksite-tools [--assets DIR] [--seed N] [--dry-run] call FILE PATH:Type.Method[=ARG]...\n"
         "       worksite-tools [--assets DIR] [--seed N] [--dry-run] add FILE PATH Type\n";
}

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  Command command;
  if (auto f = ParseCommand(args, command)) {
    err << "worksite-tools: " << f->message << "\n" << Usage();
    return f->code;
  }
  // Declared before the runtime and so destroyed after it: the folder outlives the runtime that
  // uses it.
  TempFolder data;
  engine::RuntimeOptions options;
  options.paths = engine::AppPaths::FromDataDir(data.path());
  options.assetsDir = command.assets;
  options.seed = command.seed;
  engine::Runtime runtime(options);
  runtime.SetEditing(true);
  // Taken from the runtime, because command.assets is empty when --assets was not given.
  const fs::path assets = runtime.AssetsDir();
  const fs::path file = assets / command.file;

  engine::SceneFile scene;
  std::string error;
  if (!scene.Open(file, command.file, error)) {
    err << "worksite-tools: " << error << "\n";
    return 1;
  }
  for (const Step& s : command.steps)
    if (auto f = RunStep(scene, s, command.add)) {
      err << "worksite-tools: " << f->message << "\n";
      return f->code;
    }

  // Meshes the steps built are stored beside the scene, one file per object.
  struct PendingMesh {
    std::shared_ptr<engine::Mesh> mesh;
    fs::path file;
  };
  std::vector<PendingMesh> meshes;
  const std::string stem = fs::path(command.file).stem().string();
  // Names each asset it is given and returns the reference to store in the scene. For
  // "scenes/A.json" and path "Top/Box" the reference is "Meshes/A/Top_Box" and the file is
  // resources/Meshes/A/Top_Box.mesh.json. Meshes are only queued here, so a dry run, an unchanged
  // scene or a failed Write leaves no mesh files behind.
  engine::SceneFile::AssetSaver saver = [&](const std::shared_ptr<engine::Asset>& asset, const std::string& path,
                                            std::string& saveError) -> nlohmann::json {
    auto mesh = std::dynamic_pointer_cast<engine::Mesh>(asset);
    if (!mesh) {
      saveError = "\"" + path + "\" holds an asset that has no file and cannot be stored";
      return nullptr;
    }
    std::string name = path;
    for (char& ch : name)
      if (ch == '/') ch = '_';
    const std::string rel = "Meshes/" + stem + "/" + name;
    mesh->SetPath(rel);
    meshes.push_back({mesh, assets / "resources" / (rel + ".mesh.json")});
    return nlohmann::json{{"asset", rel}};
  };
  std::string text;
  std::vector<std::string> changed;
  if (!scene.Write(saver, text, changed, error)) {
    err << "worksite-tools: " << error << "\n";
    // The exit code hangs on how the message begins, so the wording of that error and this test
    // must change together.
    return error.starts_with("a change inside") ? 2 : 1;
  }
  for (const std::string& p : changed) out << "changed " << p << "\n";
  // Objects may be listed as changed and still give the same text; the file is then left alone.
  if (changed.empty() || text == scene.OriginalText()) {
    out << "unchanged " << command.file << "\n";
    return 0;
  }
  if (command.dryRun) {
    out << "would write " << command.file << "\n";
    return 0;
  }
  // Meshes go first: if one fails, the scene file still has its old text and does not refer to a
  // mesh that was not stored.
  for (const PendingMesh& m : meshes)
    if (!engine::WriteMeshFile(*m.mesh, m.file, error)) {
      err << "worksite-tools: " << error << "\n";
      return 1;
    }
  if (!WriteText(file, text, error)) {
    err << "worksite-tools: " << error << "\n";
    return 1;
  }
  out << "wrote " << command.file << "\n";
  return 0;
}

}  // namespace worksite_tools
