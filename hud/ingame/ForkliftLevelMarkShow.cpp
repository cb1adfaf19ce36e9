#include "hud/ingame/ForkliftLevelMarkShow.h"

#include "core/data/DataStoreExtensions.h"
#include "core/data/ForkLiftCareerData.h"
#include "engine/ui/Text.h"

void ForkliftLevelMarkShow::FreshInfo() {
  std::shared_ptr<ForkLiftCareerData> last;
  for (auto& record : DataStoreExtensions::GetDataList<ForkLiftCareerData>())
    if (record && record->isCompleted()) last = record;
  if (last && nameText) nameText->text = last->showName();
}
