#pragma once
// Takes screenshots (the whole screen at the end of the frame, or what chosen cameras see), scales them to the
// fitted target size, stamps the logo into a corner and writes them as dated files into the screenshot folder;
// lists that folder for the gallery. One per scene, from the "MobileScreenshotManager" template when the scene has
// none; its children hold the gallery and the preview.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextAnchor.h"
#include "tools/screenshot/ScreenshotData.h"

namespace MobileScreenshot {

class MobileScreenshotAutoShow;
class MobileScreenshotElement;
class MobileScreenshotScrollView;

class MobileScreenshotManager : public engine::Behaviour {
  ENGINE_TYPE(MobileScreenshotManager, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  using Callback = std::function<void(const ScreenshotDataPtr&)>;

  engine::Ref<MobileScreenshotAutoShow> screenshotAutoShow;
  std::shared_ptr<engine::Texture2D> screenshotLogo;
  float screenshotLogoAlpha = 1;
  engine::TextAnchor screenshotLogotAnchor = engine::TextAnchor::LowerRight;
  bool addLogo = true;
  bool limitScreenshotSize = true;
  engine::Vector2 screenshotTargetSize{1920, 1080};
  std::vector<std::string> screenshotFilePathList;
  std::vector<ScreenshotDataPtr> dataList;
  engine::Ref<MobileScreenshotScrollView> scrollViewCanvas;
  std::string pictureFormat = "jpg";
  engine::Ref<engine::Button> screenshotButton;

  static MobileScreenshotManager* Instance();
  void Awake() override { Init(); }
  // When the component is added by a tool: its object takes the class's short name.
  void AuthoringSetUp();
  void Init();

  // Full screen at the end of this frame; the callback gets the record. Ignored while a capture is under way.
  void GetScreenshot(engine::Button* button, Callback callback);
  // What the cameras draw, in list order; none while a capture is under way or for an absent camera.
  ScreenshotDataPtr GetScreenshot(engine::Camera* camera, engine::Button* button);
  ScreenshotDataPtr GetScreenshot(const std::vector<engine::Camera*>& cameras, engine::Button* button);
  // For buttons bound in scenes: the full-screen form with the calling button.
  void GetScreenshotWithButton(engine::Object* button);

  std::shared_ptr<engine::Texture2D> DealScreenShot(std::shared_ptr<engine::Texture2D> texture) const;
  void LockScreenshotProcess(engine::Button* button);
  void UnlockScreenshotProcess();
  bool InProcess() const { return inProcess; }

  void Show(int index);
  void ShowFirst() { Show(0); }
  void Hide();
  void ClearAllScreenshots();
  bool CheckPreloadScreenshotFlag(const std::vector<engine::Ref<MobileScreenshotElement>>& elements,
                                  const ScreenshotDataPtr& data) const;

  // The folder, ending with a separator: the pictures folder's "Screenshots/<product>/", or the data folder when
  // that cannot be made or listed. Found once per game.
  static std::string GetScreenshotFolder();
  static ScreenshotDataPtr TextureToFile(const std::shared_ptr<engine::Texture2D>& texture, const std::string& path);
  static std::string FolderSeparatedStr(const std::string& path);
  static std::string RemoveInvlidFileNameChar(const std::string& text);
  template <class T>
  static std::string GetShortTypeName() {
    return std::string(T::StaticType().Name());
  }
  // Whether a file name has the form captures are written in: fourteen digits and ".jpg" or ".png".
  static bool IsScreenshotFileName(const std::string& fileName);
  static const std::vector<std::string>& invalidCharList();
  static void ResetStatics();

 private:
  static std::string GetFullFileName(const std::string& format);
  static std::vector<std::string> LoadScreenshotPaths();
  engine::Routine RenderScreenToTexture(Callback callback, float scaleBefore, bool setZero);
  // Offers the record to the preview; true when the preview took it.
  bool OfferToPreview(const ScreenshotDataPtr& data);
  bool PreviewDrivesTimeScale() const;

  static inline engine::Ref<MobileScreenshotManager> _instance;
  static inline std::string targetSaveFolderPath;
  static inline bool folderIsFallback = false;
  ScreenshotDataPtr currnetScreenshotData = std::make_shared<ScreenshotData>();
  bool inProcess = false;
  bool initFlag = false;
  Callback getScreenshotCallbackAction;
};

}  // namespace MobileScreenshot
