/*
 * Keeps a map button in step with its record and with the player's chosen map. LoadData fills the
 * widgets from a record; after that a click, a purchase or an advert reward changes the record or
 * the user's nowScene and posts "FreashSceneChoose". Every button observes that message, so the
 * one whose key matches lights its outline and the others drop theirs. The chosen button then
 * posts "FreashInfo" to make itself known to the map selection. Until LoadData has found a record,
 * clicks, purchases and refreshes do nothing.
 */
#include "menus/modes/SceneButton.h"

#include <algorithm>
#include <cctype>

#include "core/data/DataStoreExtensions.h"
#include "core/hub/Main.h"
#include "core/scenes/ChangeScene.h"
#include "core/scenes/Loading.h"
#include "engine/object/Find.h"
#include "engine/object/Transform.h"
#include "engine/sound/AudioManager.h"
#include "hud/panels/InfoWindowsCtrl.h"
#include "menus/modes/MapViewInfo.h"
#include "ui/widget/UITween.h"
#include "ui/widget/UpperLinks.h"

void SceneButton::Reflect(engine::TypeInfo& t) {
  t.Field("sceneName", &SceneButton::sceneName)
      .Field("needCoin", &SceneButton::needCoin)
      .Field("view", &SceneButton::view)
      .Field("lockImage", &SceneButton::lockImage)
      .Field("outLine", &SceneButton::outLine)
      .Field("buyButton", &SceneButton::buyButton)
      .Field("buyButton2", &SceneButton::buyButton2);
  // The dialogs and the notifications name these methods by string, so a name changed here must
  // change at those calls too. The cast picks the FreashSceneChoose overload that takes a
  // notification.
  t.Method("OnClick", &SceneButton::OnClick)
      .Method("OnBuy", &SceneButton::OnBuy)
      .Method("BuyYes", &SceneButton::BuyYes)
      .Method("WhyNoAd", &SceneButton::WhyNoAd)
      .Method("GoShop", &SceneButton::GoShop)
      .Method("FreashSceneChoose", static_cast<void (SceneButton::*)(const NotificationCenter::Notification&)>(
                                       &SceneButton::FreashSceneChoose));
}

namespace {
std::string Upper(std::string s) {
  // The unsigned char parameter matters: toupper is undefined for negative values, which a plain
  // char above 127 can have.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}
void SetOn(engine::Image* image, bool on) {
  if (image) image->SetEnabled(on);
}
}  // namespace

void SceneButton::Awake() { NotificationCenter::DefaultCenter()->AddObserver(this, "FreashSceneChoose"); }

void SceneButton::LoadData(const std::string& key) {
  DataStoreExtensions::TryGetCustom<SceneDataData>(key, data);
  if (!data) return;
  if (view) view->sprite = GetIcon("Icon/" + data->viewImage());
  if (needCoin) needCoin->text = std::to_string(data->money());
  if (sceneName) sceneName->text = Upper(data->sceneShowName());
  const bool unlocked = data->isunlock();
  if (view) view->color = unlocked ? engine::Color::White() : engine::Color(0.5f, 0.5f, 0.5f, 0.5f);
  SetOn(lockImage.Get(), !unlocked);
  ToggleOjectActive(buyButton.Get(), !unlocked);
  ToggleOjectActive(buyButton2.Get(), !unlocked);
  // The buy buttons stand beside the preview, not on the button.
  for (engine::GameObject* buy : {buyButton.Get(), buyButton2.Get()})
    if (buy) buy->transform()->SetParent(transform()->parent(), true);
}

void SceneButton::FreashSceneChoose() {
  if (!data) return;
  auto user = Main::Sington()->GetUserData();
  const bool chosen = user && user->nowScene() == data->Key;
  SetOn(outLine.Get(), chosen);
  if (chosen) {
    NotificationCenter::DefaultCenter()->PostNotification(this, "FreashInfo");
    // Moves a buy button to a named anchor object in the scene; if either is absent the button
    // stays where it is.
    auto placeAt = [](engine::GameObject* buy, const char* anchor) {
      engine::GameObject* at = engine::GameObject::Find(anchor);
      if (buy && at) buy->transform()->SetPosition(at->transform()->position());
    };
    placeAt(buyButton.Get(), "BuyPosition1");
    placeAt(buyButton2.Get(), "BuyPosition2");
    if (auto* preview = engine::FindObjectOfType<MapViewInfo>())
      preview->Show(view ? view->sprite : nullptr, Upper(data->sceneShowName()), !data->isunlock());
    if (data->isunlock())
      UITween::HideTween("LockMapButton", false);
    else
      UITween::ShowTween("LockMapButton", false);
  } else {
    // Buttons of maps not chosen are moved far out of view rather than switched off, because their
    // active state already tells whether the map is locked.
    for (engine::GameObject* buy : {buyButton.Get(), buyButton2.Get()})
      if (buy) buy->transform()->SetPosition({0, -100000, 0});
  }
}

void SceneButton::OnClick() {
  if (!data) return;
  auto user = Main::Sington()->GetUserData();
  // The old choice must be tested before the next line overwrites it. Otherwise the first click on
  // an unlocked map would already count as the second and load the garage.
  if (data->isunlock() && user && user->nowScene() == data->Key) Loading::LoadScene("Garage", "Loading");
  if (user) user->nowScene(data->Key);
  NotificationCenter::DefaultCenter()->PostNotification(this, "FreashSceneChoose");
}

void SceneButton::OnBuy() { InfoWindowsCtrl::AddInfo(gameObject(), "Do you wanna unlock this MAP?", "BuyYes", false, ""); }

void SceneButton::BuyYes() {
  if (!data) return;
  auto user = Main::Sington()->GetUserData();
  // Having exactly the price is enough: with a price of 500, 500 passes and 499 leads to the shop
  // question.
  if (!user || user->money() < data->money()) {
    InfoWindowsCtrl::AddInfo(gameObject(), "Not enough cash!\nDo you wanna buy some?", "GoShop", false, "");
    return;
  }
  Main::Sington()->SpendCash(data->money());
  Unlock();
}

void SceneButton::OnRewardAdCompleted() { Unlock(); }

void SceneButton::Unlock() {
  if (!data) return;
  data->isunlock(true);
  // The map just unlocked also becomes the chosen one. LoadData then redraws it as unlocked before
  // the post makes the buttons compare their keys.
  if (auto user = Main::Sington()->GetUserData()) user->nowScene(data->Key);
  LoadData(data->Key);
  engine::AudioManager::PlaySound("Buy");
  NotificationCenter::DefaultCenter()->PostNotification(this, "FreashSceneChoose");
}

void SceneButton::WhyNoAd() {
  InfoWindowsCtrl::AddInfo(gameObject(), "No Ad Available\n PLEASE CHECK YOUR INTERNET CONNECTION", "", true, "");
}

void SceneButton::GoShop() { ChangeScene::StartChange("Shop", 2.0f); }
