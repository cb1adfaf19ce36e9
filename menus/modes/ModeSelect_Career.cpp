/*
 * Starts the card's mode directly in the "ingame" scene, making it current before anything else.
 * For the forklift career it also turns the current vehicle into a level number, stored before the
 * scene load is asked for.
 */
#include "menus/modes/ModeSelect_Career.h"

#include "core/data/DataStoreExtensions.h"
#include "core/hub/ModeInfo.h"
#include "engine/core/Log.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Preferences.h"

void ModeSelect_Career::SaveChangeMode() {
  MakeModeCurrent();
  ModeInfo::GetSington()->GetNowModeData(true);
  ModeSelectBaseButton::SaveChangeMode();
}

void ModeSelect_Career::PlayMode() {
  SaveChangeMode();
  if (engine::Preferences::GetInt("isFirstEnterGame", 0) == 0) engine::Preferences::SetInt("isFirstEnterGame", 1);
  if (modeType == ModeDataDataKeys::Mode_ForkliftCareer) {
    auto data = modeData();
    const auto car = data ? data->nowCar() : nullptr;
    // The place counts from 0 and levels from 1, so the first vehicle gives index 0 and level 1,
    // the third index 2 and level 3. A missing record gives -1 and takes the same branch as a
    // vehicle that is not listed.
    const int index = data ? DataStoreExtensions::GetElementIndex(data->Car_list, car) : -1;
    if (index < 0) {
      // A level 0 would load no shift at all: the mode keeps the level it has.
      engine::Log::Error("Career vehicle " + (car ? car->Key : std::string("(none)")) +
                         " is not in the career's vehicle list: the level stays " +
                         std::to_string(data ? data->nowlevel() : 0));
    } else {
      engine::Log::Error(" Result Level " + std::to_string(index + 1) + " -- > Time " +
                         std::to_string(engine::Time::realtimeSinceStartup()));
      data->nowlevel(index + 1);
    }
  }
  LoadGameScene("ingame");
  ModeSelectBaseButton::PlayMode();
}
