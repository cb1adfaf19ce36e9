/*
 * Carries a capture from press to file and feeds the gallery. A capture takes the lock, reads the
 * pixels, passes them through DealScreenShot and TextureToFile and offers the record to the
 * preview. The full-screen form does this in a coroutine and may stop time before it; the camera
 * form finishes within the call. Show reads the folder again and brings dataList into line with it
 * before the view gets the list. The folder found is static and kept until ResetStatics.
 */
#include "tools/screenshot/MobileScreenshotManager.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>

#include "core/hub/TimeManager.h"
#include "engine/core/Log.h"
#include "engine/device/Files.h"
#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeInfo.h"
#include "engine/render/RenderTexture.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "tools/screenshot/MobileScreenshotAutoShow.h"
#include "tools/screenshot/MobileScreenshotBrowerButton.h"
#include "tools/screenshot/MobileScreenshotElement.h"
#include "tools/screenshot/MobileScreenshotScrollView.h"
#include "tools/screenshot/TextureUtility.h"

namespace MobileScreenshot {

void MobileScreenshotManager::Reflect(engine::TypeInfo& t) {
  t.Field("screenshotAutoShow", &MobileScreenshotManager::screenshotAutoShow);
  t.Field("screenshotLogo", &MobileScreenshotManager::screenshotLogo);
  t.Field("screenshotLogoAlpha", &MobileScreenshotManager::screenshotLogoAlpha);
  t.Field("screenshotLogotAnchor", &MobileScreenshotManager::screenshotLogotAnchor);
  t.Field("addLogo", &MobileScreenshotManager::addLogo);
  t.Field("limitScreenshotSize", &MobileScreenshotManager::limitScreenshotSize);
  t.Field("screenshotTargetSize", &MobileScreenshotManager::screenshotTargetSize);
  t.Field("scrollViewCanvas", &MobileScreenshotManager::scrollViewCanvas);
  t.Field("pictureFormat", &MobileScreenshotManager::pictureFormat);
  t.Method("Init", &MobileScreenshotManager::Init);
  t.Method("Show", &MobileScreenshotManager::Show);
  t.Method("ShowFirst", &MobileScreenshotManager::ShowFirst);
  t.Method("Hide", &MobileScreenshotManager::Hide);
  t.Method("ClearAllScreenshots", &MobileScreenshotManager::ClearAllScreenshots);
  t.Method("UnlockScreenshotProcess", &MobileScreenshotManager::UnlockScreenshotProcess);
  t.Method("AuthoringSetUp", &MobileScreenshotManager::AuthoringSetUp);
}

void MobileScreenshotManager::AuthoringSetUp() { gameObject()->SetName(GetShortTypeName<MobileScreenshotManager>()); }

const std::vector<std::string>& MobileScreenshotManager::invalidCharList() {
  static const std::vector<std::string> list = {"\\", "/", ":", "*", "?", "\"", "|", "<", ">"};
  return list;
}

void MobileScreenshotManager::ResetStatics() {
  _instance = {};
  targetSaveFolderPath.clear();
  folderIsFallback = false;
}

// Looks in three steps: the remembered instance, one already in the scene, then a new one from the
// template. Returns null when the template is absent or lacks the component, so callers must test
// the result.
MobileScreenshotManager* MobileScreenshotManager::Instance() {
  if (auto* alive = _instance.Get()) return alive;
  if (auto* found = engine::FindObjectOfType<MobileScreenshotManager>()) {
    _instance = found;
    return found;
  }
  auto prefab = engine::Resources::Load<engine::Template>("MobileScreenshotManager");
  if (!prefab) return nullptr;
  engine::GameObject* made = engine::Instantiate(prefab);
  auto* manager = made ? made->GetComponent<MobileScreenshotManager>() : nullptr;
  if (!manager) return nullptr;
  _instance = manager;
  // Awake may have run Init already; initFlag makes a second call do nothing.
  manager->Init();
  return manager;
}

// Once only, as a later run would hide an open gallery or preview and fit an already fitted size
// again.
void MobileScreenshotManager::Init() {
  if (initFlag) return;
  initFlag = true;
  if (auto* view = scrollViewCanvas.Get()) view->gameObject()->SetActive(false);
  if (auto* preview = screenshotAutoShow.Get()) preview->gameObject()->SetActive(false);
  screenshotTargetSize = TextureUtility::GetFitScreenshotSize(screenshotTargetSize);
}

bool MobileScreenshotManager::PreviewDrivesTimeScale() const {
  const auto* preview = screenshotAutoShow.Get();
  return preview && preview->enableAutoShow && preview->setTimeScale;
}

// Remembers the button so that UnlockScreenshotProcess can enable the same one again; a null
// button still locks.
void MobileScreenshotManager::LockScreenshotProcess(engine::Button* button) {
  screenshotButton = button;
  if (button) button->SetInteractable(false);
  inProcess = true;
}

void MobileScreenshotManager::UnlockScreenshotProcess() {
  if (auto* button = screenshotButton.Get()) button->SetInteractable(true);
  inProcess = false;
}

// The object may be the Button itself or the game object carrying it. Anything else gives null,
// and the capture goes ahead with no button to disable.
void MobileScreenshotManager::GetScreenshotWithButton(engine::Object* button) {
  auto* b = dynamic_cast<engine::Button*>(button);
  if (!b)
    if (auto* go = dynamic_cast<engine::GameObject*>(button)) b = go->GetComponent<engine::Button>();
  GetScreenshot(b, nullptr);
}

void MobileScreenshotManager::GetScreenshot(engine::Button* button, Callback callback) {
  if (inProcess) return;
  LockScreenshotProcess(button);
  getScreenshotCallbackAction = std::move(callback);
  // Read before the scale is set to 0; the coroutine needs the old value to restart time if the
  // preview turns the record down.
  const float before = TimeManager::scale();
  const bool setZero = PreviewDrivesTimeScale();
  if (setZero) TimeManager::scale(0);
  StartCoroutine(RenderScreenToTexture(getScreenshotCallbackAction, before, setZero));
}

engine::Routine MobileScreenshotManager::RenderScreenToTexture(Callback callback, float scaleBefore, bool setZero) {
  // The screen holds the finished picture only once everything of this frame is drawn.
  co_await engine::EndOfFrame{};
  const int w = engine::Screen::width(), h = engine::Screen::height();
  auto texture = TextureUtility::CreateTexture(w, h, engine::TextureFormat::RGB24, false);
  texture->ReadPixels(engine::Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), 0, 0, false);
  texture->Apply();
  auto data = TextureToFile(DealScreenShot(texture), GetFullFileName(pictureFormat));
  currnetScreenshotData = data;
  // A record the preview does not show must not leave the game stopped.
  if (!OfferToPreview(data) && setZero) TimeManager::scale(scaleBefore);
  if (callback) callback(data);
}

ScreenshotDataPtr MobileScreenshotManager::GetScreenshot(engine::Camera* camera, engine::Button* button) {
  if (!camera) return nullptr;
  return GetScreenshot(std::vector<engine::Camera*>{camera}, button);
}

// Null entries are skipped. The result is null only when another capture holds the lock; a failed
// save gives a record without a path.
ScreenshotDataPtr MobileScreenshotManager::GetScreenshot(const std::vector<engine::Camera*>& cameras,
                                                         engine::Button* button) {
  if (inProcess) return nullptr;
  LockScreenshotProcess(button);
  const int w = engine::Screen::width(), h = engine::Screen::height();
  auto target = std::make_shared<engine::RenderTexture>(w, h, 24);
  target->Create();
  for (auto* camera : cameras) {
    if (!camera) continue;
    camera->targetTexture = target;
    camera->Render();
  }
  auto previous = engine::RenderTexture::active();
  // ReadPixels takes its pixels from the active render target, so the cameras' target has to be
  // made active first.
  engine::RenderTexture::SetActive(target);
  auto texture = TextureUtility::CreateTexture(w, h, engine::TextureFormat::RGB24, false);
  texture->ReadPixels(engine::Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), 0, 0, false);
  texture->Apply();
  // The cameras are let go before the target is released; otherwise they would go on drawing into
  // it.
  for (auto* camera : cameras)
    if (camera) camera->targetTexture = nullptr;
  engine::RenderTexture::SetActive(nullptr);
  (void)previous;
  target->Release();
  auto data = TextureToFile(DealScreenShot(texture), GetFullFileName(pictureFormat));
  currnetScreenshotData = data;
  // Time stops only for a record the preview shows.
  if (OfferToPreview(data) && PreviewDrivesTimeScale()) TimeManager::scale(0);
  return data;
}

// With no preview, or one that refuses, the capture ends here and the lock is opened. If the
// preview accepts, further captures are ignored until UnlockScreenshotProcess is called.
bool MobileScreenshotManager::OfferToPreview(const ScreenshotDataPtr& data) {
  auto* preview = screenshotAutoShow.Get();
  if (preview && preview->ShowWithCheck(data)) return true;
  UnlockScreenshotProcess();
  return false;
}

std::shared_ptr<engine::Texture2D> MobileScreenshotManager::DealScreenShot(
    std::shared_ptr<engine::Texture2D> texture) const {
  if (!texture) return texture;
  // Scaling comes before the logo, so the logo is stamped on the picture at its final size and is
  // not scaled with it.
  if (limitScreenshotSize)
    texture = TextureUtility::ScaleTexture(*texture, static_cast<int>(screenshotTargetSize.x),
                                           static_cast<int>(screenshotTargetSize.y));
  if (addLogo && screenshotLogo)
    texture = TextureUtility::CombineTexture(texture, screenshotLogo, screenshotLogotAnchor, screenshotLogoAlpha);
  return texture;
}

// Judges by the path's own style: one forward slash anywhere gives "/", otherwise a backslash. An
// empty path is judged by the data folder instead.
std::string MobileScreenshotManager::FolderSeparatedStr(const std::string& path) {
  const std::string probe = path.empty() ? engine::Runtime::Current().GetDevice().PersistentDataPath().string() : path;
  return probe.find('/') != std::string::npos ? "/" : "\\";
}

std::string MobileScreenshotManager::RemoveInvlidFileNameChar(const std::string& text) {
  std::string out = text;
  for (const auto& bad : invalidCharList()) {
    // The search goes on from the same place because erasing moves the rest left: in "a::b" the
    // second colon slides to position 1 and is caught there.
    for (size_t at = out.find(bad); at != std::string::npos; at = out.find(bad, at)) out.erase(at, bad.size());
  }
  return out;
}

// The outcome is kept, fallback included, so a refused folder is not tried again until
// ResetStatics. A pictures folder "/pics" and a product "A:B" give "/pics/Screenshots/AB/".
std::string MobileScreenshotManager::GetScreenshotFolder() {
  if (!targetSaveFolderPath.empty()) return targetSaveFolderPath;
  auto& device = engine::Runtime::Current().GetDevice();
  std::string folder = device.Paths().picturesDir.string();
  const std::string sep = FolderSeparatedStr(folder);
  if (folder.empty() || folder.substr(folder.size() - 1) != sep) folder += sep;
  folder += "Screenshots" + sep + RemoveInvlidFileNameChar(device.ProductName()) + sep;
  std::string error;
  // Making the folder is not enough; it must also be listable, since the gallery reads its
  // contents.
  if (!engine::Files::CreateDirectory(folder, &error) || !engine::Files::ListFiles(folder, &error)) {
    const std::string data = device.PersistentDataPath().string();
    engine::Log::Error("ScreenShot --> Save Folder:" + folder +
                       " Access Denied! --> Use Self persistentDataPath Folder:" + data);
    folder = data + FolderSeparatedStr(data);
    folderIsFallback = true;
  }
  engine::Log::Info("ScreenShot Folder: " + folder);
  targetSaveFolderPath = folder;
  return folder;
}

// 18 is the fourteen digits plus a four-character extension. The case must match too, so ".JPG" is
// refused.
bool MobileScreenshotManager::IsScreenshotFileName(const std::string& fileName) {
  if (fileName.size() != 18) return false;
  for (size_t i = 0; i < 14; ++i)
    if (!std::isdigit(static_cast<unsigned char>(fileName[i]))) return false;
  const std::string ext = fileName.substr(14);
  return ext == ".jpg" || ext == ".png";
}

// Names run from year down to second with leading zeros, so sorting them as text sorts them by
// time, which LoadScreenshotPaths relies on. Any format other than "jpg" or empty gives ".png".
std::string MobileScreenshotManager::GetFullFileName(const std::string& format) {
  const std::string extension = format.empty() || format == "jpg" ? ".jpg" : ".png";
  const std::string folder = GetScreenshotFolder();
  auto& device = engine::Runtime::Current().GetDevice();
  const auto now = device.UtcNow();
  // Two captures in one second: the later one takes the next second whose name is free, so no file is replaced.
  for (int ahead = 0;; ++ahead) {
    const auto t = engine::LocalDateTime::FromTimePoint(now + std::chrono::seconds(ahead));
    char name[32];
    std::snprintf(name, sizeof name, "%04d%02d%02d%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
    const std::string path = folder + name + extension;
    // The search ends after a day's worth of seconds; that last name is returned even when taken,
    // and TextureToFile then deletes the old file before writing.
    if (!engine::Files::FileExists(path) || ahead > 86400) return path;
  }
}

// Never returns null. Path and texture are set on the record only once the file is written, so
// after a failure the caller gets a record with neither.
ScreenshotDataPtr MobileScreenshotManager::TextureToFile(const std::shared_ptr<engine::Texture2D>& texture,
                                                         const std::string& path) {
  auto data = std::make_shared<ScreenshotData>();
  if (path.empty()) {
    engine::Log::Info("invalid file path");
    return data;
  }
  std::string error;
  if (!texture) {
    engine::Log::Error("Screenshot has no picture: " + path);
    return data;
  }
  if (engine::Files::FileExists(path) && !engine::Files::Delete(path, &error)) {
    engine::Log::Error(error);
    return data;
  }
  // The file's extension names its encoding, whatever else the path holds.
  std::string extension = std::filesystem::path(path).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // Encoding comes before Compress, so the file gets the uncompressed pixels and only the texture
  // kept in memory is compressed.
  const std::vector<uint8_t> bytes = extension == ".png" ? texture->EncodeToPNG() : texture->EncodeToJPG(100);
  texture->Compress(false);
  texture->Apply();
  const size_t cut = path.find_last_of("/\\");
  if (bytes.empty()) {
    engine::Log::Error("Screenshot could not be encoded: " + path);
    return data;
  }
  if ((cut != std::string::npos && !engine::Files::CreateDirectory(path.substr(0, cut), &error)) ||
      !engine::Files::WriteAllBytes(path, bytes, &error)) {
    engine::Log::Error(error);
    return data;
  }
  engine::Log::Info("Save Screenshot " + path);
  data->path = path;
  data->tex = texture;
  return data;
}

std::vector<std::string> MobileScreenshotManager::LoadScreenshotPaths() {
  std::vector<std::string> paths;
  const std::string folder = GetScreenshotFolder();
  std::string error;
  engine::Files::CreateDirectory(folder, &error);
  auto files = engine::Files::ListFiles(folder, &error);
  if (!files) {
    engine::Log::Error("Search screenshots path error :" + error);
    return paths;
  }
  for (const auto& file : *files) {
    // The data folder also holds the game's own files: only captures are listed (and so cleared) there.
    if (folderIsFallback && !IsScreenshotFileName(file.filename().string())) continue;
    paths.push_back(file.string());
  }
  // Descending, so that among captures the newest comes first.
  std::sort(paths.begin(), paths.end(), std::greater<>());
  return paths;
}

// Keeps the record objects whose files still exist, along with the pictures they hold, and changes
// only the rest. With files c, b, a and records b, x, a: x is dropped, c is inserted at 0, and b
// and a stay as they were.
void MobileScreenshotManager::Show(int index) {
  MobileScreenshotBrowerButton::ClearElementCount();
  screenshotFilePathList = LoadScreenshotPaths();
  const auto& paths = screenshotFilePathList;
  bool inStep = paths.size() == dataList.size();
  for (size_t i = 0; inStep && i < paths.size(); ++i) inStep = dataList[i] && dataList[i]->path == paths[i];
  if (!inStep) {
    std::erase_if(dataList, [&](const ScreenshotDataPtr& d) {
      return !d || std::find(paths.begin(), paths.end(), d->path) == paths.end();
    });
    for (size_t i = 0; i < paths.size(); ++i) {
      if (i >= dataList.size() || dataList[i]->path != paths[i])
        dataList.insert(dataList.begin() + static_cast<std::ptrdiff_t>(i), std::make_shared<ScreenshotData>(paths[i]));
    }
    // Cuts records left over at the end, such as a second record of the same path.
    dataList.resize(paths.size());
  }
  if (auto* view = scrollViewCanvas.Get()) {
    view->Load(dataList, index);
    view->gameObject()->SetActive(true);
  }
}

// The view is deactivated as well as time restarted, because its Update sets the scale to 0 on
// every frame while setTimeScale is on.
void MobileScreenshotManager::Hide() {
  auto* view = scrollViewCanvas.Get();
  if (!view) return;
  view->gameObject()->SetActive(false);
  if (view->setTimeScale) TimeManager::scale(1);
}

void MobileScreenshotManager::ClearAllScreenshots() {
  for (const auto& path : LoadScreenshotPaths()) {
    std::string error;
    // One file that cannot be deleted ends the loop; the later ones stay in the folder.
    if (!engine::Files::Delete(path, &error)) {
      engine::Log::Error("Clear Screenshot Error : " + error);
      break;
    }
  }
  // A hidden gallery is left alone; Show compares dataList with the folder when it next opens.
  if (auto* view = scrollViewCanvas.Get(); view && view->gameObject()->activeInHierarchy()) {
    dataList.clear();
    view->Load(dataList, -1);
  }
  MobileScreenshotBrowerButton::ClearElementCount();
}

bool MobileScreenshotManager::CheckPreloadScreenshotFlag(const std::vector<engine::Ref<MobileScreenshotElement>>& elements,
                                                         const ScreenshotDataPtr& data) const {
  for (const auto& e : elements)
    if (auto* element = e.Get(); element && ScreenshotData::Same(element->data.get(), data.get())) return true;
  return false;
}

}  // namespace MobileScreenshot
