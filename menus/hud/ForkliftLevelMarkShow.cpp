/*
 * Shows the name of the last completed career record, leaving the text alone if there is none.
 */
#include "menus/hud/ForkliftLevelMarkShow.h"

#include "core/DataStoreExtensions.h"
#include "core/ForkLiftCareerData.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER(ForkliftLevelMarkShow)

void ForkliftLevelMarkShow::FreshInfo() {
  // Later matches overwrite earlier ones, so list order decides.
  std::shared_ptr<ForkLiftCareerData> last;
  for (auto& record : DataStoreExtensions::GetDataList<ForkLiftCareerData>())
    if (record && record->isCompleted()) last = record;
  if (last && nameText) nameText->text = last->showName();
}
