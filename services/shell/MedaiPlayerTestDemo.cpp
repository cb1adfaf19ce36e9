/*
 * Lists the video files of a folder on a row of buttons and controls one video player. A scan
 * fills videoFiles in sorted order, and the position of a button in the buttons list is the index
 * of its file, which ties ScanFolder to OnPlayVideoButtonClick. A click only hands the path to
 * videoPlayer, while Play, Pause, Stop, speed and loop act directly on scrMedia. Update polls the
 * player each frame for the status text and the log.
 */
#include "services/shell/MedaiPlayerTestDemo.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "promotion/library/PromotCache.h"

using engine::Strings::ToString;

namespace {
std::string Seconds() { return ToString(engine::Time::realtimeSinceStartup()); }
// Accepts a null button, and leaves a button without a text below it as it is.
void SetLabel(engine::Button* button, const std::string& text) {
  if (!button) return;
  if (auto* label = button->gameObject()->GetComponentInChildren<engine::Text>(true)) label->text = text;
}
}  // namespace

void MedaiPlayerTestDemo::Reflect(engine::TypeInfo& t) {
  t.Field("folderInputField", &MedaiPlayerTestDemo::folderInputField)
      .Field("videoFormats", &MedaiPlayerTestDemo::videoFormats)
      .Field("videoFolder", &MedaiPlayerTestDemo::videoFolder)
      .Field("infoText", &MedaiPlayerTestDemo::infoText)
      .Field("videoSoundMute", &MedaiPlayerTestDemo::videoSoundMute)
      .Field("buttons", &MedaiPlayerTestDemo::buttons)
      .Field("currentSpeed", &MedaiPlayerTestDemo::currentSpeed)
      .Field("speedList", &MedaiPlayerTestDemo::speedList)
      .Field("videoFileInputField", &MedaiPlayerTestDemo::videoFileInputField)
      .Field("currentVideoName", &MedaiPlayerTestDemo::currentVideoName)
      .Field("videoPlayer", &MedaiPlayerTestDemo::videoPlayer)
      .Field("scrMedia", &MedaiPlayerTestDemo::scrMedia)
      .Field("stateInfoText", &MedaiPlayerTestDemo::stateInfoText);
  t.Method("ChangeToStreamFolder", &MedaiPlayerTestDemo::ChangeToStreamFolder)
      .Method("ChangeToCacheDir", &MedaiPlayerTestDemo::ChangeToCacheDir)
      .Method("Play", &MedaiPlayerTestDemo::Play)
      .Method("Pause", &MedaiPlayerTestDemo::Pause)
      .Method("Stop", &MedaiPlayerTestDemo::Stop)
      .Method("UnLoad", &MedaiPlayerTestDemo::UnLoad)
      .Method("ToggleInverseLoop", &MedaiPlayerTestDemo::ToggleInverseLoop)
      .Method("SetSpeed", &MedaiPlayerTestDemo::SetSpeed)
      .Method("NormalSpeed", &MedaiPlayerTestDemo::NormalSpeed)
      .Method("NextSpeed", &MedaiPlayerTestDemo::NextSpeed)
      .Method("ChangeMuteState", &MedaiPlayerTestDemo::ChangeMuteState)
      .Method("FoldEndEditor", &MedaiPlayerTestDemo::FoldEndEditor)
      .Method("FileEndEditor", &MedaiPlayerTestDemo::FileEndEditor);
}

void MedaiPlayerTestDemo::Start() {
  engine::Ref<MedaiPlayerTestDemo> self(this);
  for (size_t i = 0; i < buttons.size(); ++i) {
    engine::Button* button = buttons[i].Get();
    if (!button) continue;
    // The number is a placeholder that the scan further down replaces with a file name or "Null".
    SetLabel(button, std::to_string(i));
    // Each listener keeps its own button, which the click handler later looks up to find the file
    // index.
    engine::Ref<engine::Button> which(button);
    button->onClick.AddListener([self, which] {
      if (self) self->OnPlayVideoButtonClick(which.Get());
    });
  }
  // Must follow the loop, which would otherwise overwrite the file names with numbers. It also
  // replaces the authored videoFolder with the cache folder, so the input field below shows the
  // cache folder.
  ScanVideoFile(Vorbel::PromotCache::CachesDir());
  if (scrMedia) scrMedia->loopPointReached.Subscribe(this, [](engine::VideoPlayer&) {});
  if (folderInputField) {
    folderInputField->SetTextWithoutNotify(videoFolder);
    folderInputField->onEndEdit.AddListener([self](std::string text) {
      if (self) self->FoldEndEditor(text);
    });
  }
  if (videoFileInputField) {
    // Filled without notification, so that showing the initial value is not taken for an edit by
    // the user.
    videoFileInputField->SetTextWithoutNotify(currentVideoName);
    videoFileInputField->onEndEdit.AddListener([self](std::string text) {
      if (self) self->FileEndEditor(text);
    });
  }
  if (videoSoundMute) {
    // The toggle takes its first state from the player before the listener is attached, so setting
    // it up does not change the mute state.
    videoSoundMute->SetIsOnWithoutNotify(Vorbel::PromotVideoPlayer::GetMute(scrMedia.Get()));
    videoSoundMute->onValueChanged.AddListener([self](bool on) {
      if (self) self->ChangeMuteState(on);
    });
  }
  RefreshInfo();
}

void MedaiPlayerTestDemo::Update() {
  engine::VideoPlayer* player = scrMedia.Get();
  const bool playing = player && player->isPlaying(), paused = player && player->isPaused(),
             prepared = player && player->isPrepared();
  // Packs the states into one number: playing is 1, paused 2 and prepared 4, so a prepared,
  // playing video gives 5. The result lies between 0 and 7, so the initial shownFlags of -1 makes
  // the first frame log as well.
  const int flags = playing | paused << 1 | prepared << 2;
  if (flags != shownFlags) {
    shownFlags = flags;
    engine::Log::Info("Video test: isPlaying " + ToString(playing) + ", isPaused " + ToString(paused) +
                      ", isPrepared " + ToString(prepared));
  }
  if (stateInfoText && player) {
    // The texture can be null, in which case " null" is printed in place of its size.
    const auto& texture = player->texture();
    std::string text = " ->loop " + ToString(player->isLooping) + " ->Szie :(" + ToString(player->width()) + " , " +
                       ToString(player->height()) + ")";
    text += texture ? " -> texture size " + ToString(texture->PixelWidth()) + "." + ToString(texture->PixelHeight())
                    : std::string(" null");
    // Position and length are given in frames, not seconds. The speed is the one last set here,
    // not one read back from the player.
    text += " ->Speed :" + ToString(currentSpeed) + " ->Duration :(" + ToString(static_cast<std::int64_t>(player->frame())) +
            " / " + ToString(static_cast<std::uint64_t>(player->frameCount())) + ")";
    text += " \n->State :-> isPlaying " + ToString(playing) + "-> isPaused " + ToString(paused) + "-> isPrepared " +
            ToString(prepared);
    stateInfoText->text = text;
  }
  // Repeated each frame so that a mute change made elsewhere also shows.
  RefreshInfo();
}

void MedaiPlayerTestDemo::RefreshInfo() {
  if (infoText) infoText->text = " -> mute :" + ToString(Vorbel::PromotVideoPlayer::GetMute(scrMedia.Get()));
}

void MedaiPlayerTestDemo::ScanVideoFile(const std::string& folder) {
  videoFolder = folder;
  ScanFolder();
  // Written back after the scan because ScanFolder may have shortened the path.
  if (folderInputField) folderInputField->SetTextWithoutNotify(videoFolder);
}

void MedaiPlayerTestDemo::ScanFolder() {
  // Drops one trailing slash, since the click handler joins folder and file with its own: "/a/b/"
  // becomes "/a/b".
  if (!videoFolder.empty() && videoFolder.back() == '/') videoFolder.pop_back();
  videoFiles.clear();
  // The overloads taking an error code report file system failures without throwing. A missing
  // folder leaves the list empty, and a failure while stepping ends the scan with the files found
  // so far.
  std::error_code error;
  const std::filesystem::path root(videoFolder);
  if (std::filesystem::is_directory(root, error)) {
    for (auto it = std::filesystem::recursive_directory_iterator(root, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
      if (!it->is_regular_file(error)) continue;
      const std::string name = it->path().filename().string();
      const auto dot = name.rfind('.');
      if (dot == std::string::npos) continue;
      // Only the text after the last dot counts, in lower case: "Clip.MP4" gives "mp4". Entries in
      // videoFormats must therefore be lower case and have no dot.
      const std::string extension = engine::Strings::ToLower(name.substr(dot + 1));
      // The path is stored relative to the scanned folder, so a file in a subfolder keeps that
      // part, as in "sub/clip.mp4".
      if (std::find(videoFormats.begin(), videoFormats.end(), extension) != videoFormats.end())
        videoFiles.push_back(std::filesystem::relative(it->path(), root, error).generic_string());
    }
    // Directory order is unspecified; sorting gives each button the same file as long as the
    // folder does not change.
    std::sort(videoFiles.begin(), videoFiles.end());
  }
  engine::Log::Error("ScanVideoFile: " + std::to_string(videoFiles.size()) + " in Folder" + videoFolder + "->" +
                     Seconds());
  // With 3 files and 5 buttons the last two read "Null"; with more files than buttons the surplus
  // gets no button.
  for (size_t i = 0; i < buttons.size(); ++i) SetLabel(buttons[i].Get(), i < videoFiles.size() ? videoFiles[i] : "Null");
}

void MedaiPlayerTestDemo::ChangeToStreamFolder() {
  ScanVideoFile(engine::Runtime::Current().GetDevice().StreamingAssetsPath().string());
}

void MedaiPlayerTestDemo::ChangeToCacheDir() { ScanVideoFile(Vorbel::PromotCache::CachesDir()); }

void MedaiPlayerTestDemo::OnPlayVideoButtonClick(engine::Button* button) {
  const auto at = std::find_if(buttons.begin(), buttons.end(), [&](const auto& b) { return b.Get() == button; });
  const size_t index = static_cast<size_t>(at - buttons.begin());
  // Ignores a button that is not in the list and one labelled "Null", whose index lies past the
  // last file.
  if (at == buttons.end() || index >= videoFiles.size()) return;
  currentVideoName = videoFolder + "/" + videoFiles[index];
  if (videoFileInputField) videoFileInputField->SetTextWithoutNotify(currentVideoName);
  engine::Log::Info("LoadVideo:" + currentVideoName + " -> " + Seconds());
  if (videoPlayer) videoPlayer->SetVideoFilePath(currentVideoName);
}

void MedaiPlayerTestDemo::Play() {
  engine::VideoPlayer* player = scrMedia.Get();
  if (!player) return;
  // A paused player is stopped first, so Play acts on a stopped player and not on a paused one.
  if (player->isPaused() && !player->isPlaying()) player->Stop();
  player->Play();
}

void MedaiPlayerTestDemo::Pause() {
  if (scrMedia) scrMedia->Pause();
}

void MedaiPlayerTestDemo::Stop() {
  if (scrMedia) scrMedia->Stop();
}

void MedaiPlayerTestDemo::ToggleInverseLoop() {
  if (scrMedia) scrMedia->isLooping = !scrMedia->isLooping;
}

void MedaiPlayerTestDemo::SetSpeed(float speed) {
  // Kept even when there is no player, because NextSpeed searches from this value and the status
  // text prints it.
  currentSpeed = speed;
  if (scrMedia) scrMedia->playbackSpeed = speed;
}

void MedaiPlayerTestDemo::NextSpeed() {
  if (speedList.empty()) return;
  // Exact comparison of floats works here because NextSpeed sets values copied from the list
  // itself. With the default list 1 goes to 2, and 4 wraps to 0.5; a speed not in the list, such
  // as 3, also goes to 0.5.
  const auto at = std::find(speedList.begin(), speedList.end(), currentSpeed);
  SetSpeed(at == speedList.end() || at + 1 == speedList.end() ? speedList.front() : *(at + 1));
}

void MedaiPlayerTestDemo::ChangeMuteState(bool flag) {
  engine::Log::Error("ChangeMuteState" + ToString(flag) + " -> " + Seconds());
  Vorbel::PromotVideoPlayer::SetMute(scrMedia.Get(), flag);
  // Shows the new state at once by reading it back from the player, not from the flag.
  RefreshInfo();
}
