/*
 * Hides or shows the listed tweens in list order, skipping empty references.
 */
#include "ui/UITweenList.h"

void UITweenList::SetTweensInitShow() {
  for (auto& t : tweens)
    if (t) t->Hide();
}

void UITweenList::Play() {
  for (auto& t : tweens)
    if (t) t->Show();
}
