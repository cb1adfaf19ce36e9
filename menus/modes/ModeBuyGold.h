#pragma once
// Buying a mode with gold, shared by the crane panel and the endless card: the gold is taken from the player record
// itself, the current mode unlocked, and too little gold asks whether to buy some.
#include "engine/object/GameObject.h"

// True when bought; `price` is in gold.
bool BuyModeWithGold(engine::GameObject* panel, int price);
