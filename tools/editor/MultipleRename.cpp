/*
 * Builds a new name for the object from its current name or its mesh and writes it back.
 * RenameGameObject tries the tail mark first, then the star, then substring replacement, so the
 * first rule that applies hides the later ones.
 */
#include "tools/editor/MultipleRename.h"

#include <cctype>

#include "engine/object/GameObject.h"
#include "engine/render/MeshFilter.h"

void MultipleRename::Reflect(engine::TypeInfo& t) {
  t.Field("oldName", &MultipleRename::oldName)
      .Field("targetName", &MultipleRename::targetName)
      .Field("addTailMark", &MultipleRename::addTailMark);
  t.Method("RenameGameObject", &MultipleRename::RenameGameObject)
      .Method("RenameWithMeshName", &MultipleRename::RenameWithMeshName)
      .Method("RenameWithTrimDuplicationTrail", &MultipleRename::RenameWithTrimDuplicationTrail);
}

void MultipleRename::RenameGameObject() {
  std::string name = gameObject()->name();
  if (addTailMark) {
    // A name that already ends in the mark stays as it is, so a second run adds nothing.
    if (!name.ends_with(targetName)) gameObject()->SetName(name + targetName);
    return;
  }
  if (oldName.find('*') != std::string::npos) {
    gameObject()->SetName(targetName);
    return;
  }
  // An empty search text is found at every position, so the loop below would never end.
  if (oldName.empty()) return;
  // The search resumes behind the inserted text: replacing "a" by "aa" turns "ba" into "baa" and
  // stops there.
  for (size_t at = name.find(oldName); at != std::string::npos; at = name.find(oldName, at + targetName.size()))
    name.replace(at, oldName.size(), targetName);
  gameObject()->SetName(name);
}

void MultipleRename::RenameWithMeshName() {
  auto* filter = GetComponent<engine::MeshFilter>();
  if (filter && filter->sharedMesh()) gameObject()->SetName(filter->sharedMesh()->name());
}

// Outer spaces and one sign are allowed, but a digit is required: " -3 " passes, "+" and "1 2" do
// not.
bool MultipleRename::CheckDuplicationIntegerNumber(const std::string& text) {
  size_t a = 0, b = text.size();
  while (a < b && std::isspace(static_cast<unsigned char>(text[a]))) ++a;
  while (b > a && std::isspace(static_cast<unsigned char>(text[b - 1]))) --b;
  if (a < b && (text[a] == '-' || text[a] == '+')) ++a;
  if (a >= b) return false;
  for (size_t i = a; i < b; ++i)
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  return true;
}

// "Box (2)" has its bracket at index 4, is cut to "Box " and then loses the space; "Box (old)"
// stays.
void MultipleRename::RenameWithTrimDuplicationTrail() {
  std::string name = gameObject()->name();
  const size_t close = name.rfind(')');
  const size_t open = close == std::string::npos ? std::string::npos : name.rfind('(', close);
  if (open != std::string::npos && CheckDuplicationIntegerNumber(name.substr(open + 1, close - open - 1)))
    name.resize(open);
  while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) name.pop_back();
  gameObject()->SetName(name);
}
