#pragma once
// The video test scene: scans a folder for video files (the promotion cache first, the streaming folder on a
// button), gives each play button one file, and drives the promotion video player; its state shows in a text, and
// each change of the player's three flags is logged ("Video test: isPlaying ..., isPaused ..., isPrepared ...").
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/video/VideoPlayer.h"
#include "promotion/game/PromotVideoPlayer.h"

class MedaiPlayerTestDemo : public engine::Behaviour {
  ENGINE_TYPE(MedaiPlayerTestDemo, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::InputField> folderInputField;
  std::vector<std::string> videoFormats{"mp4"};
  std::string videoFolder = "/storage/emulated/0/DCIM/Camera/Video";
  std::vector<std::string> videoFiles;
  engine::Ref<engine::Text> infoText;
  engine::Ref<engine::Toggle> videoSoundMute;
  std::vector<engine::Ref<engine::Button>> buttons;
  float currentSpeed = 1;
  std::vector<float> speedList{0.5f, 1, 2, 4};
  engine::Ref<engine::InputField> videoFileInputField;
  std::string currentVideoName = "test_pattern.mp4";
  engine::Ref<Vorbel::PromotVideoPlayer> videoPlayer;
  engine::Ref<engine::VideoPlayer> scrMedia;
  engine::Ref<engine::Text> stateInfoText;

  void Start() override;
  void Update() override;

  void ScanVideoFile(const std::string& folder);
  void ChangeToStreamFolder();
  void ChangeToCacheDir();
  void OnPlayVideoButtonClick(engine::Button* button);
  void FoldEndEditor(const std::string& text) { videoFolder = text; }
  void FileEndEditor(const std::string& text) { currentVideoName = text; }
  void Play();
  void Pause();
  void Stop();
  void UnLoad() { Stop(); }
  void ToggleInverseLoop();
  void SetSpeed(float speed);
  void NormalSpeed() { SetSpeed(1); }
  void NextSpeed();
  void ChangeMuteState(bool flag);

 private:
  void ScanFolder();
  void RefreshInfo();
  int shownFlags = -1;  // the three flags last logged
};
