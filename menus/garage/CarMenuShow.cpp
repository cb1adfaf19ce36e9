/*
 * Keeps one menu entry marked by broadcast: entries observe setUnselect from Start on, and a click
 * posts it to clear the marks. No entry stores a selected flag; the enabled state of selectImg is
 * the only record.
 */
#include "menus/garage/CarMenuShow.h"

#include "ui/widget/UpperLinks.h"

void CarMenuShow::Reflect(engine::TypeInfo& t) {
  t.Field("selectImg", &CarMenuShow::selectImg)
      .Field("carImg", &CarMenuShow::carImg)
      .Field("unlockImg", &CarMenuShow::unlockImg);
  // setUnselect has two overloads, so the cast names the one that takes a notification.
  t.Method("setSelect", &CarMenuShow::setSelect)
      .Method("setUnselect",
              static_cast<void (CarMenuShow::*)(const NotificationCenter::Notification&)>(&CarMenuShow::setUnselect))
      .Method("setLock", &CarMenuShow::setLock)
      .Method("setUnLock", &CarMenuShow::setUnLock)
      .Method("car", &CarMenuShow::car)
      .Method("click", &CarMenuShow::click);
}

void CarMenuShow::Start() {
  setUnselect();
  NotificationCenter::DefaultCenter()->AddObserver(this, "setUnselect");
}

void CarMenuShow::setSelect() {
  if (selectImg) selectImg->SetEnabled(true);
}
void CarMenuShow::setUnselect() {
  if (selectImg) selectImg->SetEnabled(false);
}
// Despite its name, unlockImg is the mark shown while the entry is locked.
void CarMenuShow::setLock() {
  if (unlockImg) unlockImg->SetEnabled(true);
}
void CarMenuShow::setUnLock() {
  if (unlockImg) unlockImg->SetEnabled(false);
}

void CarMenuShow::car(const std::string& name) {
  if (carImg) carImg->sprite = GetIcon("Icon/" + name);
}

void CarMenuShow::click() {
  // This entry observes the message too, so its own mark has to be set afterwards.
  NotificationCenter::DefaultCenter()->PostNotification(this, "setUnselect");
  setSelect();
}
