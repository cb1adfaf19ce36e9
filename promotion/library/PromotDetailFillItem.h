#pragma once
// Shows one promoted game inside a promotion view: name, rating (stars and text), rating count, installs, price,
// one random download button, platform marks, the game's pictures and its short video. Pictures fill in as their
// downloads finish (checked every frame); a failed download is handed back to the manager with its retry delay.
// Every view reference is optional.
#include <memory>
#include <string>
#include <vector>

#include "engine/object/AuthoredEvent.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/TypeInfo.h"
#include "promotion/library/PromotResourceInfoLoader.h"
#include "promotion/library/PromotResponseBody.h"
#include "promotion/library/PromotTypes.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Vorbel {

class PromotDetailFillItem : public engine::Behaviour {
  ENGINE_TYPE(PromotDetailFillItem, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  struct PromotPlatformTypeFlags {
    ENGINE_RECORD(PromotPlatformTypeFlags)
    static void Reflect(engine::TypeInfo& t);
    PromotPlatformType platformType = PromotPlatformType::Unknown;
    std::vector<engine::Ref<engine::GameObject>> platformFlags;
  };

  struct DetailResourceInfo {
    virtual ~DetailResourceInfo() = default;
    PromotResourceType resourceType = PromotResourceType::Icon;
    PromotLoaderPtr infoLoader;
    // Whether the loader holds its resource; a failed one is started again after the manager's retry delay.
    virtual bool CheckInfo();
  };

  struct ImageInfo : DetailResourceInfo {
    ENGINE_RECORD(ImageInfo)
    static void Reflect(engine::TypeInfo& t);
    engine::Ref<engine::Image> image;
    bool CheckInfo() override;
  };

  struct VideoInfo : DetailResourceInfo {
    ENGINE_RECORD(VideoInfo)
    static void Reflect(engine::TypeInfo& t);
    // Receives the video file's path (empty without one) on the first check and on every change.
    engine::AuthoredEvent<std::string> stateChangeEvent;
    bool CheckInfo() override;

   private:
    std::string preVideo;
    std::string nowVideo;
    bool hasInited = false;
  };

  engine::AuthoredEvent<PromotDetailFillItem*> onClickEvent;
  std::vector<PromotPlatformTypeFlags> platformFlags;
  std::vector<engine::Ref<engine::GameObject>> randomShowItems;
  std::vector<ImageInfo> imageInfos;
  std::vector<VideoInfo> videoInfos;
  engine::Ref<engine::Image> rating_value;
  engine::Ref<engine::Text> gameName;
  engine::Ref<engine::Text> rating_ValueText;
  engine::Ref<engine::Text> rating_Count;
  engine::Ref<engine::Text> install;
  engine::Ref<engine::Text> price;
  std::vector<engine::Ref<engine::GameObject>> payforDownLoadButtons;
  std::vector<engine::Ref<engine::GameObject>> fresFlags;
  std::vector<engine::Ref<engine::GameObject>> freeDownLoadButtons;
  std::vector<std::string> resource_ids;
  PromotGamePtr gameInfo;

  void Update() override { CheckInfos(); }

  void FillInfo(const PromotGamePtr& info);
  void ReFillInfo() { FillInfo(gameInfo); }
  void ClearInfo();
  void CheckInfos();
  void UpdateResourceIds();
  void InvokeClickEvent() { onClickEvent.Invoke(this); }
  void SendClickPromotEvent();
  void SendDisplayedPromotEvent() { SendDisplayedPromotEvent(false); }
  void SendDisplayedPromotEvent(bool checkSendCondition);
  void OpenPromotItem();
  void SetDownLoadButtons(bool isFree);
  static engine::GameObject* GetRandomButton(const std::vector<engine::Ref<engine::GameObject>>& list);
  static void FillInfo(engine::Text* text, const std::string& info);
  static void FillInfo(engine::Image* image, float fillAmount);
  static void SetPlatformType(const std::vector<PromotPlatformTypeFlags>& flags, PromotPlatformType targetType);
  static void SetActive(engine::GameObject* item, bool flag);
  static void SetActive(const std::vector<engine::Ref<engine::GameObject>>& items, bool flag);
};

}  // namespace Vorbel
