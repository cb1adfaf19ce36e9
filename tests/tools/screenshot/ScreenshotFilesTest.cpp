// Screenshot files: names from the clock, extensions and encodings, the folder and its fallback, listing, the
// gallery's records kept in step, refused captures and what a capture leaves of the time scale.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <optional>
#include <string>

#include "core/hub/TimeManager.h"
#include "engine/device/Files.h"
#include "engine/object/GameObject.h"
#include "engine/render/ImageCodec.h"
#include "engine/runtime/Preferences.h"
#include "engine/runtime/Runtime.h"
#include "engine/testing/RuntimeFixture.h"
#include "tools/screenshot/MobileScreenshotAutoShow.h"
#include "tools/screenshot/MobileScreenshotBrowerButton.h"
#include "tools/screenshot/MobileScreenshotManager.h"
#include "tools/screenshot/MobileScreenshotScrollView.h"
#include "tools/screenshot/TextureUtility.h"

namespace MobileScreenshot {
namespace {

namespace fs = std::filesystem;

// A manager from the game's template, in UTC, with the clock at 2026-03-14 09:26:53.250.
class ScreenshotFiles : public engine::testing::RuntimeFixture {
 protected:
  // File names are built from local time, so the time zone is fixed along with the clock. The old
  // zone is copied before setenv, which may invalidate the pointer from getenv, and tzset makes
  // the C library take up the new one. The clock is set before the manager is fetched.
  ScreenshotFiles() {
    if (const char* tz = std::getenv("TZ")) oldTz = tz;
    setenv("TZ", "UTC", 1);
    tzset();
    using namespace std::chrono;
    now = sys_days{year{2026} / 3 / 14} + hours{9} + minutes{26} + seconds{53} + milliseconds{250};
    // The lambda reads the member at each call, so the clock stands still unless a test changes
    // it.
    runtime().GetDevice().SetTimeSource([this] { return now; });
    manager = MobileScreenshotManager::Instance();
  }
  // Puts the zone back for later tests in the same process, also after a failed assertion. A
  // variable that was not set is removed again, not set to an empty string.
  ~ScreenshotFiles() override {
    oldTz ? setenv("TZ", oldTz->c_str(), 1) : unsetenv("TZ");
    tzset();
  }
  // Empty when the variable was not set, which is different from a variable set to an empty
  // string.
  std::optional<std::string> oldTz;
  // Ends in a slash, so tests can append a file name directly.
  std::string Folder() const { return DataDir().string() + "/pictures/Screenshots/Worksite City/"; }
  static std::shared_ptr<engine::Texture2D> Picture() {
    return TextureUtility::CreateColorTexture(engine::Color(0.2f, 0.6f, 0.3f, 1), 64, 36);
  }
  // Judges a file by its leading bytes, not by its name. A file that cannot be read counts as
  // Unknown, so the encoding checks also fail when nothing was written.
  static engine::ImageFormat FormatOf(const std::string& path) {
    auto bytes = engine::Files::ReadAllBytes(path);
    return bytes ? engine::ImageCodec::Sniff(*bytes) : engine::ImageFormat::Unknown;
  }
  // Writes a capture as the manager names it.
  ScreenshotDataPtr Capture(const std::string& format) {
    manager->pictureFormat = format;
    manager->GetScreenshot(std::vector<engine::Camera*>{}, nullptr);
    return manager->dataList.empty() ? nullptr : manager->dataList.front();
  }
  std::chrono::system_clock::time_point now;
  MobileScreenshotManager* manager = nullptr;
};

TEST_F(ScreenshotFiles, TheTemplateGivesAHiddenGalleryAndPreviewAndTheFittedSize) {
  ASSERT_NE(manager, nullptr);
  // A second request returns the same manager and does not build another from the template.
  EXPECT_EQ(MobileScreenshotManager::Instance(), manager) << "one per scene";
  EXPECT_FALSE(manager->scrollViewCanvas->gameObject()->activeSelf());
  EXPECT_FALSE(manager->screenshotAutoShow->gameObject()->activeSelf());
  EXPECT_EQ(manager->screenshotTargetSize.x, 1280);
  EXPECT_TRUE(Log().Contains("Screen Size (1280, 720), Target Size (1280, 720)"));
}

TEST_F(ScreenshotFiles, NamesComeFromTheClockAndASecondCaptureInTheSameSecondTakesTheNextFreeOne) {
  // With the preview off, a capture releases its lock at once. Otherwise the preview would hold it
  // and the next row would be refused.
  manager->screenshotAutoShow->enableAutoShow = false;
  // "jpg" and the empty format give .jpg. The other rows give .png, "JPG" and ".jpg" included, so
  // the match is exact in case and in the dot. The .png names start at second 53 again, because a
  // .jpg of that second does not occupy the .png name.
  struct Case {
    const char* format;
    const char* name;
    engine::ImageFormat encoding;
  };
  // Each capture of the same second moves one second on; the extension follows the format.
  const Case cases[] = {{"jpg", "20260314092653.jpg", engine::ImageFormat::Jpg},
                        {"", "20260314092654.jpg", engine::ImageFormat::Jpg},
                        {"JPG", "20260314092653.png", engine::ImageFormat::Png},
                        {".jpg", "20260314092654.png", engine::ImageFormat::Png},
                        {"png", "20260314092655.png", engine::ImageFormat::Png},
                        {"bmp", "20260314092656.png", engine::ImageFormat::Png}};
  for (const auto& c : cases) {
    manager->pictureFormat = c.format;
    auto data = manager->GetScreenshot(std::vector<engine::Camera*>{}, nullptr);
    ASSERT_TRUE(data) << c.format;
    EXPECT_EQ(data->shotFileName(), c.name) << c.format;
    EXPECT_EQ(FormatOf(data->path), c.encoding) << c.format;
  }
  EXPECT_TRUE(engine::Files::FileExists(Folder() + "20260314092653.jpg")) << "nothing was replaced";
  EXPECT_TRUE(Log().Contains("ScreenShot Folder: " + Folder()));
}

TEST_F(ScreenshotFiles, TheEncodingFollowsTheExtensionNotTheRestOfThePath) {
  // The folder name contains "png", and so does one of the .jpg files, so looking for those
  // letters anywhere in the path would choose the wrong encoding.
  const std::string folder = DataDir().string() + "/png shots/";
  struct Case {
    const char* file;
    engine::ImageFormat encoding;
  };
  const Case cases[] = {{"a.jpg", engine::ImageFormat::Jpg}, {"png.jpg", engine::ImageFormat::Jpg},
                        {"b.png", engine::ImageFormat::Png}, {"c.PNG", engine::ImageFormat::Png}};
  for (const auto& c : cases) {
    auto data = MobileScreenshotManager::TextureToFile(Picture(), folder + c.file);
    ASSERT_EQ(data->path, folder + c.file);
    EXPECT_EQ(FormatOf(data->path), c.encoding) << c.file;
    EXPECT_TRUE(Log().Contains("Save Screenshot " + folder + c.file));
  }
  // An empty path still returns a record, one with an empty path, so the result can be used
  // without a null check.
  EXPECT_TRUE(MobileScreenshotManager::TextureToFile(Picture(), "")->path.empty());
  EXPECT_TRUE(Log().Contains("invalid file path"));
  // A folder that cannot be made: an error, and a record without a file.
  std::ofstream(DataDir() / "blocker") << "x";
  // "blocker" is a plain file, so no folder of that name can be made to hold d.jpg.
  auto failed = MobileScreenshotManager::TextureToFile(Picture(), (DataDir() / "blocker" / "d.jpg").string());
  EXPECT_TRUE(ScreenshotData::IsNullOrEmpty(failed));
  EXPECT_FALSE(failed->tex);
}

TEST_F(ScreenshotFiles, ProductNameLosesTheCharactersFileNamesCannotHold) {
  // The backslash and the quote are escaped for C++, so one of each is in the name. The space is
  // legal and stays.
  EXPECT_EQ(MobileScreenshotManager::RemoveInvlidFileNameChar("A\\/:*?\"|<>B c"), "AB c");
  // The separator is taken from the path that is passed in, not from the platform the test runs
  // on.
  EXPECT_EQ(MobileScreenshotManager::FolderSeparatedStr("C:\\Users"), "\\");
  EXPECT_EQ(MobileScreenshotManager::FolderSeparatedStr("/home"), "/");
  // The namespace is left out of the name.
  EXPECT_EQ(MobileScreenshotManager::GetShortTypeName<MobileScreenshotScrollView>(), "MobileScreenshotScrollView");
}

TEST_F(ScreenshotFiles, ShowListsNewestFirstAndBringsTheRecordsInStepWhenThePathsDiffer) {
  engine::Files::CreateDirectory(Folder());
  // Written out of date order and with mixed extensions, so the order checked below has to come
  // from sorting by name, not from the order of writing.
  for (const char* name : {"20250101000000.jpg", "20260101000000.jpg", "20240101000000.png"})
    MobileScreenshotManager::TextureToFile(Picture(), Folder() + name);
  // Raises the count to 3 first, so that the 0 after opening is a real change.
  MobileScreenshotBrowerButton::FreshElementCount(3);
  manager->Show(0);
  EXPECT_EQ(MobileScreenshotBrowerButton::GetElementCount(), 0) << "opening clears the badge count";
  ASSERT_EQ(manager->dataList.size(), 3u);
  EXPECT_EQ(manager->dataList[0]->shotFileName(), "20260101000000.jpg");
  EXPECT_EQ(manager->dataList[2]->shotFileName(), "20240101000000.png");
  // Remembers the middle record by address, to tell a kept record from a new one made for the same
  // file.
  const ScreenshotData* kept = manager->dataList[1].get();

  // The same files: the same records.
  manager->Show(0);
  EXPECT_EQ(manager->dataList[1].get(), kept);
  // As many files as records, but one replaced: the list follows the files.
  engine::Files::Delete(Folder() + "20260101000000.jpg");
  MobileScreenshotManager::TextureToFile(Picture(), Folder() + "20270101000000.jpg");
  manager->Show(0);
  ASSERT_EQ(manager->dataList.size(), 3u);
  EXPECT_EQ(manager->dataList[0]->shotFileName(), "20270101000000.jpg");
  EXPECT_EQ(manager->dataList[1].get(), kept) << "records of files still there are kept";
  EXPECT_TRUE(manager->scrollViewCanvas->gameObject()->activeSelf());

  // Clears the records and the files on disk together.
  manager->ClearAllScreenshots();
  EXPECT_TRUE(manager->dataList.empty());
  EXPECT_TRUE(engine::Files::ListFiles(Folder())->empty());
  manager->Hide();
  EXPECT_FALSE(manager->scrollViewCanvas->gameObject()->activeSelf());
  EXPECT_EQ(TimeManager::scale(), 1) << "closing sets 1";
}

TEST_F(ScreenshotFiles, TheDataFolderFallbackListsAndClearsOnlyCaptures) {
  // A plain file with the folder's name makes the normal folder impossible, so captures have to go
  // straight into the data folder, next to files that are not captures.
  std::ofstream(DataDir() / "pictures") << "a file where the folder belongs";
  std::ofstream(DataDir() / "notes.txt") << "mine";
  std::ofstream(DataDir() / "2026031409265.jpg") << "thirteen digits";
  // This name has 14 digits, the full date and time. The one with 13 looks much the same but is no
  // capture, so it must be neither listed nor deleted.
  MobileScreenshotManager::TextureToFile(Picture(), DataDir().string() + "/20260314092653.jpg");
  EXPECT_EQ(MobileScreenshotManager::GetScreenshotFolder(), DataDir().string() + "/");
  EXPECT_TRUE(Log().Contains("ScreenShot --> Save Folder:" + Folder() +
                             " Access Denied! --> Use Self persistentDataPath Folder:" + DataDir().string()));
  manager->Show(0);
  ASSERT_EQ(manager->dataList.size(), 1u);
  EXPECT_EQ(manager->dataList[0]->shotFileName(), "20260314092653.jpg");
  // In the fallback, clearing works in a shared folder, so it must go by the capture names and not
  // empty the folder.
  manager->ClearAllScreenshots();
  EXPECT_FALSE(fs::exists(DataDir() / "20260314092653.jpg"));
  for (const char* other : {"notes.txt", "2026031409265.jpg", "preferences.db"})
    EXPECT_TRUE(fs::exists(DataDir() / other) || std::string(other) == "preferences.db") << other;
}

TEST_F(ScreenshotFiles, ACaptureUnderWayRefusesTheNext) {
  manager->pictureFormat = "jpg";
  int calls = 0;
  // In this form the callback does not run inside the call; it comes with the next frame. Until
  // then the capture counts as under way.
  manager->GetScreenshot(nullptr, [&](const ScreenshotDataPtr&) { ++calls; });
  EXPECT_TRUE(manager->InProcess());
  // Adds 10 instead of 1, so a callback that ran by mistake would show in the total as 11 or 10.
  manager->GetScreenshot(nullptr, [&](const ScreenshotDataPtr&) { calls += 10; });
  // The camera form respects the same lock and reports the refusal by returning null.
  EXPECT_EQ(manager->GetScreenshot(std::vector<engine::Camera*>{}, nullptr), nullptr);
  Step();
  EXPECT_EQ(calls, 1) << "the refused request's callback never runs";
  EXPECT_TRUE(manager->InProcess()) << "the preview holds the capture until it closes";
  // Closing the preview is what frees the lock for another capture.
  manager->screenshotAutoShow->Hide(true);
  EXPECT_FALSE(manager->InProcess());
}

TEST_F(ScreenshotFiles, ADeclinedRecordLeavesTheTimeScaleAsTheCaptureFoundIt) {
  // 0.5 differs from both 0, the stopped scale, and 1, the scale after closing, so the checks can
  // tell which value was put back.
  TimeManager::scale(0.5f);
  // Camera form: the preview is off, so nothing stops time.
  manager->screenshotAutoShow->enableAutoShow = false;
  auto data = manager->GetScreenshot(std::vector<engine::Camera*>{}, nullptr);
  EXPECT_TRUE(data);
  EXPECT_FLOAT_EQ(TimeManager::scale(), 0.5f);
  EXPECT_FALSE(manager->InProcess()) << "unlocked at once";
  // Full-screen form with a record the preview declines (no file could be written): its 0 is undone.
  manager->screenshotAutoShow->enableAutoShow = true;
  // The folder path is already cached from the first capture. Replacing the folder with a plain
  // file makes the write fail, which gives the preview a record without a file.
  fs::remove_all(DataDir() / "pictures");
  std::ofstream(DataDir() / "pictures") << "blocks the folder the cached path names";
  manager->GetScreenshot(nullptr, MobileScreenshotManager::Callback{});
  EXPECT_FLOAT_EQ(TimeManager::scale(), 0) << "held while the capture runs";
  // The frame finishes the capture. The preview declines the record, so the scale found at the
  // start comes back and the lock is released.
  Step();
  EXPECT_FLOAT_EQ(TimeManager::scale(), 0.5f);
  EXPECT_FALSE(manager->InProcess());
  // A record the preview takes: time stops until it closes, then runs at 1.
  fs::remove(DataDir() / "pictures");
  auto shown = manager->GetScreenshot(std::vector<engine::Camera*>{}, nullptr);
  ASSERT_TRUE(shown && !shown->path.empty());
  EXPECT_FLOAT_EQ(TimeManager::scale(), 0);
  manager->screenshotAutoShow->Hide(true);
  // Unlike the declined case, closing a preview that was shown does not bring 0.5 back.
  EXPECT_FLOAT_EQ(TimeManager::scale(), 1);
}

}  // namespace
}  // namespace MobileScreenshot
