/*
 * Turns request records into JSON text and reply text into records with nlohmann::json. Each
 * ToJson fills an ordered object, sharing the Write helpers for common members, and serializes it
 * with Dump. Each ReadReply parses the text, reads code and msg, then the members of its own type;
 * malformed text or a member of the wrong type leaves as an exception for the caller. The
 * ImporterFunc functions work apart from the parser and convert single values given as text.
 */
#include "promotion/library/JsonCustom.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

#include "engine/core/Strings.h"
#include "promotion/library/PromotDebug.h"

namespace Vorbel {
namespace {

using Ordered = nlohmann::ordered_json;
using Json = nlohmann::json;

// Compact output, with non-ASCII characters written as they are. The replace handler puts U+FFFD
// for invalid UTF-8, where the default handler would throw. Members come out in the order they
// were written, since ordered_json does not sort them.
std::string Dump(const Ordered& j) { return j.dump(-1, ' ', false, Ordered::error_handler_t::replace); }

void Write(Ordered& j, const PromotRequestBodyGameKey& r) {
  j["bundle"] = r.bundle;
  j["platform"] = r.platform;
}
void Write(Ordered& j, const PromotRequestBodyResourceType& r) {
  // The cast selects the base overload; without it this function would call itself without end.
  Write(j, static_cast<const PromotRequestBodyGameKey&>(r));
  j["resource_type"] = r.resource_type;
}
void Write(Ordered& j, const PromotRequestBodyGameResource& r) {
  j["game_id"] = r.game_id;
  j["resource_type"] = r.resource_type;
}
void Write(Ordered& j, const PromotEventBodyPromotIDs& r) {
  j["game_id"] = r.game_id;
  j["resource_ids"] = r.resource_ids;
}

// Removes every quote, inner ones too, so a value still in its JSON quotes can be read as a
// number.
std::string Unquote(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), '"'), text.end());
  return text;
}

// Member readers: absent or null leaves the field; another type throws.
const Json* Member(const Json& object, const char* name) {
  auto it = object.find(name);
  if (it == object.end() || it->is_null()) return nullptr;
  return &*it;
}
void ReadString(const Json& object, const char* name, std::string& field) {
  if (const Json* v = Member(object, name)) {
    if (!v->is_string()) throw std::runtime_error(std::string("member ") + name + " is not a string");
    field = v->get<std::string>();
  }
}
// There is no conversion: the text "true" or the number 1 throws here.
void ReadBool(const Json& object, const char* name, bool& field) {
  if (const Json* v = Member(object, name)) {
    if (!v->is_boolean()) throw std::runtime_error(std::string("member ") + name + " is not a boolean");
    field = v->get<bool>();
  }
}
// Whole numbers and fractions both pass, so 4 and 4.5 are fine, but the text "4.5" throws.
void ReadNumber(const Json& object, const char* name, double& field) {
  if (const Json* v = Member(object, name)) {
    if (!v->is_number()) throw std::runtime_error(std::string("member ") + name + " is not a number");
    field = v->get<double>();
  }
}
const Json& Object(const Json& j, const char* what) {
  if (!j.is_object()) throw std::runtime_error(std::string(what) + " is not an object");
  return j;
}
template <class F>
void ReadList(const Json& object, const char* name, F&& readEntry) {
  const Json* v = Member(object, name);
  if (!v) return;
  if (!v->is_array()) throw std::runtime_error(std::string("member ") + name + " is not an array");
  // A null list is skipped, but a null entry inside a list is not an object and makes the whole
  // read throw.
  for (const Json& entry : *v) readEntry(Object(entry, (std::string("an entry of ") + name).c_str()));
}

PromotResourcePtr ReadResource(const Json& j) {
  auto r = std::make_shared<PromotResponseBodyResourceInfo>();
  ReadString(j, "resource_id", r->resource_id);
  if (const Json* v = Member(j, "resource_type")) {
    // The check is on the JSON type: 2 passes, 2.0 and "2" throw. The number is not compared with
    // the enum's values here, so an unlisted one stays in resource_type as it is.
    if (!v->is_number_integer()) throw std::runtime_error("member resource_type is not a whole number");
    r->resource_type = static_cast<PromotResourceType>(v->get<int>());
  }
  ReadString(j, "name", r->name);
  ReadString(j, "size", r->size);
  ReadString(j, "md5", r->md5);
  ReadString(j, "url", r->url);
  return r;
}

// Members missing from the reply keep the record's defaults, and members not named here are
// ignored.
PromotGamePtr ReadGame(const Json& j) {
  auto g = std::make_shared<PromotResponseBodyGameInfoAndResource>();
  ReadString(j, "name", g->name);
  ReadString(j, "game_id", g->game_id);
  ReadString(j, "price", g->price);
  ReadString(j, "url", g->url);
  ReadBool(j, "interstitial", g->interstitial);
  ReadString(j, "install", g->install);
  ReadNumber(j, "rating_value", g->rating_value);
  ReadString(j, "rating_count", g->rating_count);
  ReadList(j, "resources", [&](const Json& e) { g->resources.push_back(ReadResource(e)); });
  return g;
}

// Games are appended in reply order to what the list already holds, so pass a fresh record to get
// only this reply's games.
void ReadGames(const Json& j, const char* name, PromotGameList& games) {
  ReadList(j, name, [&](const Json& e) { games.push_back(ReadGame(e)); });
}

Json Parse(std::string_view json) {
  Json j = Json::parse(json.begin(), json.end());
  // Valid JSON such as [] or "ok" parses without error, so the top level is checked here before
  // members are looked up.
  Object(j, "the reply");
  return j;
}

void ReadMessage(const Json& j, PromotResponseBodyMessage& out) {
  ReadString(j, "code", out.code);
  ReadString(j, "msg", out.msg);
}

}  // namespace

// Gives the numeric values as text, not the enumerator names: a kind with value 3 becomes "3".
// Order and duplicates are kept.
std::vector<std::string> EnumIntToString(const std::vector<PromotResourceType>& kinds) {
  std::vector<std::string> out;
  out.reserve(kinds.size());
  for (PromotResourceType kind : kinds) out.push_back(std::to_string(static_cast<int>(kind)));
  return out;
}

std::string JsonCustom::ToJson(const PromotRequestBodyGameKey& record) {
  Ordered j = Ordered::object();
  Write(j, record);
  return Dump(j);
}
std::string JsonCustom::ToJson(const PromotRequestBodyResourceType& record) {
  Ordered j = Ordered::object();
  Write(j, record);
  return Dump(j);
}
std::string JsonCustom::ToJson(const PromotRequestBodyResourceTypeAndPage& record) {
  Ordered j = Ordered::object();
  Write(j, static_cast<const PromotRequestBodyResourceType&>(record));
  j["page"] = record.page;
  return Dump(j);
}
std::string JsonCustom::ToJson(const PromotRequestBodyGameResource& record) {
  Ordered j = Ordered::object();
  Write(j, record);
  return Dump(j);
}
std::string JsonCustom::ToJson(const PromotRequestBodyGameResourceList& record) {
  // Starting from an explicit array makes an empty record give "game_ids":[]; a default-made value
  // would be written as null.
  Ordered list = Ordered::array();
  for (const auto& entry : record.game_ids) {
    Ordered e = Ordered::object();
    Write(e, entry);
    list.push_back(std::move(e));
  }
  Ordered j = Ordered::object();
  j["game_ids"] = std::move(list);
  return Dump(j);
}
std::string JsonCustom::ToJson(const PromotRequestBodyExample& record) {
  Ordered j = Ordered::object();
  j["id1"] = record.id1;
  j["id2"] = record.id2;
  return Dump(j);
}
std::string JsonCustom::ToJson(const PromotEventBodyClientDevice& record) {
  Ordered j = Ordered::object();
  Write(j, static_cast<const PromotRequestBodyGameKey&>(record));
  j["device_id"] = record.device_id;
  return Dump(j);
}
std::string JsonCustom::ToJson(const PromotEventBodyPromotIDs& record) {
  Ordered j = Ordered::object();
  Write(j, record);
  return Dump(j);
}
std::string JsonCustom::ToJson(const PromotEventBodyDeviceAndPromotIds& record) {
  Ordered list = Ordered::array();
  for (const auto& entry : record.info) {
    Ordered e = Ordered::object();
    Write(e, entry);
    list.push_back(std::move(e));
  }
  // The list is built first but added second, so that device_id comes before info in the text.
  Ordered j = Ordered::object();
  j["device_id"] = record.device_id;
  j["info"] = std::move(list);
  return Dump(j);
}

void ReadReply(std::string_view json, PromotResponseBodyMessage& out) { ReadMessage(Parse(json), out); }
// `out` is filled step by step: if account_url has the wrong type, the exception leaves code, msg
// and enable_promote_other already set.
void ReadReply(std::string_view json, PromotResponseBodyPromotFlag& out) {
  const Json j = Parse(json);
  ReadMessage(j, out);
  ReadBool(j, "enable_promote_other", out.enable_promote_other);
  ReadString(j, "account_url", out.account_url);
  ReadString(j, "game_url", out.game_url);
}
void ReadReply(std::string_view json, PromotResponseBodyOnPromotGames& out) {
  const Json j = Parse(json);
  ReadMessage(j, out);
  ReadGames(j, "inner_games", out.inner_games);
  ReadGames(j, "ext_games", out.ext_games);
}
void ReadReply(std::string_view json, PromotResponseBodyUnPromotGames& out) {
  const Json j = Parse(json);
  ReadMessage(j, out);
  ReadGames(j, "games", out.games);
}
void ReadReply(std::string_view json, PromotResponseBodyAdditionPromotGames& out) {
  const Json j = Parse(json);
  ReadMessage(j, out);
  ReadGames(j, "results", out.results);
}
// The overload is chosen by the argument's static type, so a new reply type derived from the
// message needs its own, or it would be reported under the base name.
const char* ReplyTypeName(const PromotResponseBodyMessage&) { return "PromotResponseBodyMessage"; }
const char* ReplyTypeName(const PromotResponseBodyPromotFlag&) { return "PromotResponseBodyPromotFlag"; }
const char* ReplyTypeName(const PromotResponseBodyOnPromotGames&) { return "PromotResponseBodyOnPromotGames"; }
const char* ReplyTypeName(const PromotResponseBodyUnPromotGames&) { return "PromotResponseBodyUnPromotGames"; }
const char* ReplyTypeName(const PromotResponseBodyAdditionPromotGames&) {
  return "PromotResponseBodyAdditionPromotGames";
}

void LogJsonToError(const char* typeName, std::string_view json, const char* message) {
  PromotDebug::LogError(std::string("JsonTo ") + typeName + " Error:" + std::string(json) + " -> Exception:" + message);
}

bool JsonCustom::ImporterFunc_Bool(const std::string& input) {
  if (input.empty()) return false;
  try {
    // Only the number 1 is true: "1" in quotes gives true, 0 and 2 give false. The word true is no
    // number, so it is logged and gives false. std::stoi stops at the first character that does
    // not fit, so "1.5" reads as 1 and gives true.
    return std::stoi(Unquote(input)) == 1;
  } catch (const std::exception& e) {
    PromotDebug::LogError(engine::Strings::Format("String ({0}) To Bool, Except:{1}", input, e.what()));
    return false;
  }
}

// Empty text gives 0 without a log entry, unreadable or out-of-range text gives 0 with one.
// Trailing text is ignored: "4.5 stars" gives 4.5.
double JsonCustom::ImporterFunc_Float(const std::string& input) {
  if (input.empty()) return 0;
  try {
    return std::stod(Unquote(input));
  } catch (const std::exception& e) {
    PromotDebug::LogError(engine::Strings::Format("String ({0}) To double, Except:{1}", input, e.what()));
    return 0;
  }
}

PromotResourceType JsonCustom::ImporterFunc_PromotResourceType(const std::string& input) {
  if (input.empty()) return PromotResourceType::Icon;
  int value = 0;
  try {
    value = std::stoi(Unquote(input));
  } catch (const std::exception& e) {
    PromotDebug::LogError(engine::Strings::Format("String ({0}) To PromotResourceType, Except:{1}", input, e.what()));
  }
  // Unreadable text arrives here as 0 after being logged. The call stands outside the try block,
  // so the exception for a number that is no enumerator reaches the caller, unlike the errors of
  // the bool and float importers.
  return ImporterFunc_PromotResourceType(value);
}

PromotResourceType JsonCustom::ImporterFunc_PromotResourceType(int input) {
  // The cast itself would accept any number, so the value is looked up among the registered
  // enumerators first.
  if (!engine::EnumInfo<PromotResourceType>().FindValue(input))
    throw std::invalid_argument("Error value " + std::to_string(input) + " for PromotResourceType type");
  return static_cast<PromotResourceType>(input);
}

}  // namespace Vorbel
