/*
 * Holds the one shared table of callbacks, created on first use.
 */
#include "ui/widget/UpperLinks.h"

#include "engine/object/GameObject.h"

UpperLinks& UpperLinks::Get() {
  static UpperLinks links;
  return links;
}
