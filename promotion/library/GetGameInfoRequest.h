#pragma once
// One waiting request of a view for games: kept by the manager until it can be answered, dropped unanswered when
// the view's object is destroyed or the manager starts again.
#include <functional>
#include <memory>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "promotion/library/PromotResponseBody.h"
#include "promotion/library/PromotTypes.h"

namespace Vorbel {

struct GetGameInfoRequest {
  // `games` is null for the end mark of the un-promoted list.
  using Callback = std::function<void(const PromotGameList* games)>;
  using InvokRequestMethod = std::function<bool(GetGameInfoRequest&)>;

  engine::Ref<engine::GameObject> item;
  Callback callback;
  int targetIndex = 0;
  PromotResourceInfoLoaderState state = PromotResourceInfoLoaderState::InRequesting;

  bool isDone() const { return state == PromotResourceInfoLoaderState::Success; }
  bool InRequesting() const {
    return state == PromotResourceInfoLoaderState::InRequesting ||
           state == PromotResourceInfoLoaderState::DelayInRequesting;
  }
};
using GetGameInfoRequestPtr = std::shared_ptr<GetGameInfoRequest>;

}  // namespace Vorbel
