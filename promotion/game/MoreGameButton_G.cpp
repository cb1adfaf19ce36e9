/*
 * Opens a fixed store search on release, with no check of promotion state beforehand.
 */
#include "promotion/game/MoreGameButton_G.h"

#include "promotion/library/PromotPlatForm.h"

void MoreGameButton_G::Reflect(engine::TypeInfo& t) { t.Method("HandleRelease", &MoreGameButton_G::HandleRelease); }

void MoreGameButton_G::HandleRelease() { Vorbel::PromotPlatForm::OpenMarketPage(publisherSearch); }
