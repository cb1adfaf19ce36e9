#include "ui/widget/UpperLinks.h"

UpperLinks& UpperLinks::Get() {
  static UpperLinks links;
  return links;
}
