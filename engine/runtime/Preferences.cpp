/*
 * Hands each static preference call to the PreferenceStore of the runtime that is current at that
 * moment. The store is looked up anew per call, so a nested runtime's preferences take over while
 * it lives. Without a runtime the lookup logs an error and aborts instead of returning the
 * default.
 */
#include "engine/runtime/Preferences.h"

#include "engine/runtime/Runtime.h"
#include "engine/storage/PreferenceStore.h"

namespace engine {

PreferenceStore& Preferences::Store() { return Runtime::Current().Prefs(); }
int Preferences::GetInt(std::string_view key, int d) { return Store().GetInt(key, d); }
float Preferences::GetFloat(std::string_view key, float d) { return Store().GetFloat(key, d); }
std::string Preferences::GetString(std::string_view key, std::string_view d) { return Store().GetString(key, d); }
void Preferences::SetInt(std::string_view key, int v) { Store().SetInt(key, v); }
void Preferences::SetFloat(std::string_view key, float v) { Store().SetFloat(key, v); }
void Preferences::SetString(std::string_view key, std::string_view v) { Store().SetString(key, v); }
bool Preferences::HasKey(std::string_view key) { return Store().HasKey(key); }
void Preferences::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void Preferences::DeleteAll() { Store().DeleteAll(); }
void Preferences::Save() { Store().Save(); }

}  // namespace engine
