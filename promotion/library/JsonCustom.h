#pragma once
// Records to and from JSON as the promotion server speaks it. Writing: compact, members in declaration order with a
// base record's first (an ordered object, not a sorted one), numbers already as decimal text. Reading: by member
// name, a missing or null member left as the record was made; any member of another JSON type, or a list entry
// that is not an object, fails the whole reply, so no half-read game reaches the manager.
#include <string>
#include <string_view>
#include <vector>

#include "promotion/library/PromotRequestBody.h"
#include "promotion/library/PromotResponseBody.h"

namespace Vorbel {

class JsonCustom {
 public:
  static inline bool needRegisterCustomImporter = true;

  static std::string ToJson(const PromotRequestBodyGameKey& record);
  static std::string ToJson(const PromotRequestBodyResourceType& record);
  static std::string ToJson(const PromotRequestBodyResourceTypeAndPage& record);
  static std::string ToJson(const PromotRequestBodyGameResource& record);
  static std::string ToJson(const PromotRequestBodyGameResourceList& record);
  static std::string ToJson(const PromotRequestBodyExample& record);
  static std::string ToJson(const PromotEventBodyClientDevice& record);
  static std::string ToJson(const PromotEventBodyPromotIDs& record);
  static std::string ToJson(const PromotEventBodyDeviceAndPromotIds& record);

  // Reads a reply; false in `successFlag` (and the "JsonTo " error logged) when it does not read.
  template <class T>
  static bool ToObject(std::string_view json, T& out, bool& successFlag);

  static std::vector<std::string> EnumIntToString(const std::vector<PromotResourceType>& kinds) {
    return Vorbel::EnumIntToString(kinds);
  }
  static void RegisterCustomImporter() { needRegisterCustomImporter = false; }
  static bool ImporterFunc_Bool(const std::string& input);
  static bool ImporterFunc_Bool(int input) { return input == 1; }
  static double ImporterFunc_Float(const std::string& input);
  static PromotResourceType ImporterFunc_PromotResourceType(const std::string& input);
  // Throws for a number that names no kind.
  static PromotResourceType ImporterFunc_PromotResourceType(int input);
};

// The readers behind ToObject, one per reply record; they throw on a reply of the wrong shape.
void ReadReply(std::string_view json, PromotResponseBodyMessage& out);
void ReadReply(std::string_view json, PromotResponseBodyPromotFlag& out);
void ReadReply(std::string_view json, PromotResponseBodyOnPromotGames& out);
void ReadReply(std::string_view json, PromotResponseBodyUnPromotGames& out);
void ReadReply(std::string_view json, PromotResponseBodyAdditionPromotGames& out);
const char* ReplyTypeName(const PromotResponseBodyMessage&);
const char* ReplyTypeName(const PromotResponseBodyPromotFlag&);
const char* ReplyTypeName(const PromotResponseBodyOnPromotGames&);
const char* ReplyTypeName(const PromotResponseBodyUnPromotGames&);
const char* ReplyTypeName(const PromotResponseBodyAdditionPromotGames&);
void LogJsonToError(const char* typeName, std::string_view json, const char* message);

template <class T>
bool JsonCustom::ToObject(std::string_view json, T& out, bool& successFlag) {
  successFlag = true;
  RegisterCustomImporter();
  try {
    T record;
    ReadReply(json, record);
    out = std::move(record);
  } catch (const std::exception& e) {
    LogJsonToError(ReplyTypeName(out), json, e.what());
    successFlag = false;
  }
  return successFlag;
}

}  // namespace Vorbel
