// The promotion cache folder and the resource loaders: where files go, saves that never overwrite, names refused
// before the disk is touched, pruning by age, and the digest check.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/core/Digest.h"
#include "engine/device/Files.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Sprite.h"
#include "engine/testing/RuntimeFixture.h"
#include "promotion/library/PromotCache.h"
#include "promotion/library/PromotResourceInfoLoader.h"

namespace promotion_test {
namespace {

namespace fs = std::filesystem;
using namespace Vorbel;

// Copies the characters only, without a terminating zero, so digests taken from the result cover
// exactly the text given.
std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Fills in a record by hand. The tests pass bytes straight to SetData, so the url is never what
// decides a result.
PromotResourcePtr Resource(const std::string& id, PromotResourceType kind, const std::string& name,
                           const std::string& md5) {
  auto r = std::make_shared<PromotResponseBodyResourceInfo>();
  r->resource_id = id;
  r->resource_type = kind;
  r->name = name;
  r->md5 = md5;
  r->url = "http://127.0.0.1:1/files/" + id;
  return r;
}

class Cache : public engine::testing::RuntimeFixture {
 protected:
  // Builds the expected path without going through PromotCache and creates nothing, so a test that
  // finds the folder knows PromotCache made it.
  fs::path Folder() { return DataDir() / "cache" / "cachePromot"; }
};

TEST_F(Cache, FolderIsTheCachePathsPromotFolderMadeOnFirstUse) {
  // This call has to come before the is_directory check, because asking for the path is what
  // creates the folder. The result ends in a slash, so a file name can be appended as it is.
  EXPECT_EQ(PromotCache::CachesDir(), (DataDir() / "cache").string() + "/cachePromot/");
  EXPECT_EQ(PromotCache::SelfCacheDir(), (DataDir() / "cache").string() + "/");
  EXPECT_TRUE(fs::is_directory(Folder()));
  EXPECT_EQ(Log().Count(engine::LogLevel::Error), 0);
}

TEST_F(Cache, AFolderThatCannotBeMadeFallsBackToTheAppsOwn) {
  // The parent must exist first, since an ofstream creates no directories. The plain file then
  // takes the name the folder needs, which makes creating the folder fail.
  fs::create_directories(DataDir() / "cache");
  std::ofstream(DataDir() / "cache" / "cachePromot") << "a file where the folder belongs";
  EXPECT_EQ(PromotCache::CachesDir(), (DataDir() / "cache").string() + "/");
  EXPECT_TRUE(Log().Contains("Access Denied! --> Use Self Cache Folder:", engine::LogLevel::Error));
}

TEST_F(Cache, SavingKeepsAnExistingFileUnlessAskedToOverwrite) {
  const std::string path = PromotCache::SaveFileToCachesDir("0_1.png", Bytes("first"), false);
  EXPECT_EQ(path, PromotCache::GetCacheFullPath("0_1.png"));
  // The path comes back even though nothing is written, so a caller can't tell from the return
  // value whether its bytes were stored.
  EXPECT_EQ(PromotCache::SaveFileToCachesDir("0_1.png", Bytes("second"), false), path);
  EXPECT_EQ(*engine::Files::ReadAllBytes(path), Bytes("first"));
  PromotCache::SaveFileToCachesDir("0_1.png", Bytes("third"), true);
  EXPECT_EQ(*engine::Files::ReadAllBytes(path), Bytes("third"));
  EXPECT_TRUE(PromotCache::CheckCachesDirFileExit("0_1.png"));
  EXPECT_EQ(PromotCache::CheckCachesDirFileExitPath("0_2.png"), "");
}

TEST_F(Cache, UnsafeNamesAreRefusedAndTouchNothing) {
  // The length 5 keeps the zero byte inside the name; without it the string would end at "nul" and
  // test something else. The run of 101 letters is one over the limit, and 100 is accepted below.
  for (const std::string& name :
       std::vector<std::string>{"../escape.png", "a/b.png", ".hidden", "", "sp ace.png", "dollar$.png",
                                std::string(101, 'a'), std::string("nul\0x", 5), "\xC3\xA9.png"}) {
    EXPECT_FALSE(PromotCache::IsSafeFileName(name)) << name;
    // Overwriting is allowed here, so an empty result can only come from the name check and not
    // from a file already there.
    EXPECT_EQ(PromotCache::SaveFileToCachesDir(name, Bytes("x"), true), "") << name;
    EXPECT_FALSE(PromotCache::CheckCachesDirFileExit(name)) << name;
  }
  EXPECT_TRUE(PromotCache::IsSafeFileName("4_1024.mp4"));
  EXPECT_TRUE(PromotCache::IsSafeFileName(std::string(100, 'a')));
  // From cachePromot, "../" leads to the cache folder, so that is where an escaped file would
  // appear.
  EXPECT_FALSE(fs::exists(DataDir() / "cache" / "escape.png"));
  EXPECT_TRUE(Log().Contains("Promot cache: unsafe file name ../escape.png", engine::LogLevel::Error));
}

struct PruneCase {
  const char* name;
  int videos, images, maxVideos, maxImages;
  int videosLeft, imagesLeft;
  // GoogleTest finds this friend by argument lookup and prints the case's name in failures instead
  // of its raw bytes.
  friend void PrintTo(const PruneCase& c, std::ostream* out) { *out << c.name; }
};

class Prune : public Cache, public ::testing::WithParamInterface<PruneCase> {};

TEST_P(Prune, KeepsTheNewestOfEachKind) {
  const PruneCase& c = GetParam();
  // Called only to create the folder. Without it the ofstream below would fail silently and
  // last_write_time would throw.
  PromotCache::CachesDir();
  // The base lies far enough back that every stamp stays in the past: the largest age, 149
  // minutes, is still more than 97 hours ago.
  const auto base = fs::file_time_type::clock::now() - std::chrono::hours(100);
  // Times are set explicitly because files written in a quick loop could share a time, leaving
  // their order by age undefined. A larger age number means a newer file.
  auto make = [&](const std::string& name, int age) {
    std::ofstream(Folder() / name) << name;
    fs::last_write_time(Folder() / name, base + std::chrono::minutes(age));
  };
  for (int i = 0; i < c.videos; ++i) make("4_" + std::to_string(i) + ".mp4", i);
  for (int i = 0; i < c.images; ++i) make("0_" + std::to_string(i) + ".png", i);
  PromotCache::ClaimCachesDirFiles(c.maxVideos, c.maxImages);
  int videos = 0, images = 0;
  // The conditional yields the counter itself, so the increment lands on the chosen one. Any name
  // not starting with "4_" counts as an image.
  for (const auto& f : fs::directory_iterator(Folder()))
    (f.path().filename().string().starts_with("4_") ? videos : images)++;
  EXPECT_EQ(videos, c.videosLeft);
  EXPECT_EQ(images, c.imagesLeft);
  // Skipped when no video was due to go. With 12 videos and a limit of 10, 4_0 and 4_1 are removed
  // and 4_11 must survive.
  if (c.videos > c.videosLeft && c.maxVideos > 0) {
    EXPECT_FALSE(fs::exists(Folder() / "4_0.mp4"));  // the oldest go
    EXPECT_TRUE(fs::exists(Folder() / ("4_" + std::to_string(c.videos - 1) + ".mp4")));
  }
}

// A limit of zero means no limit, not an empty folder. In the last case 7 images drop to 3 while
// the single video stays, so each kind is counted against its own limit. The names become part of
// the test names and must be unique.
INSTANTIATE_TEST_SUITE_P(Cache, Prune,
                         ::testing::Values(PruneCase{"twoOldestVideos", 12, 150, 10, 200, 10, 150},
                                           PruneCase{"limitZeroKeepsAll", 12, 5, 0, 0, 12, 5},
                                           PruneCase{"imagesToo", 1, 7, 10, 3, 1, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Cache, LoaderAcceptsOnlyTheExactLowerCaseDigest) {
  const auto data = Bytes("picture bytes");
  const std::string md5 = engine::Digest::Md5Hex(data);
  std::string upper = md5;
  // The cast to unsigned char is needed because toupper is undefined for negative values other
  // than EOF.
  for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  struct Case {
    std::string md5;
    std::vector<std::uint8_t> bytes;
    PromotResourceInfoLoaderState state;
  };
  // An empty digest fails rather than switching the check off, and empty bytes fail even beside a
  // well-formed digest.
  for (const Case& c :
       {Case{md5, data, PromotResourceInfoLoaderState::Success},
        Case{upper, data, PromotResourceInfoLoaderState::Failed}, Case{"", data, PromotResourceInfoLoaderState::Failed},
        Case{md5, {}, PromotResourceInfoLoaderState::Failed}}) {
    PromotResourceInfoLoader loader(Resource("77", PromotResourceType::Icon, "x.png", c.md5));
    // Starts each loader as if mid-download, so Success or Failed must have been set by SetData.
    loader.state = PromotResourceInfoLoaderState::InRequesting;
    loader.SetData(c.bytes, false);
    EXPECT_EQ(loader.state, c.state) << c.md5;
  }
  EXPECT_TRUE(Log().Contains("Error Data File MD5(77,Icon,", engine::LogLevel::Error));
  // Written by the first case; the failed loads after it leave the file in place.
  EXPECT_TRUE(fs::exists(Folder() / "0_77.png"));
}

TEST_F(Cache, FileNamesPicturesAndLookUps) {
  // The cached name is the kind's number, the resource id and the name from its last dot on, so
  // "clip.v2.mp4" adds just ".mp4". A name without a dot is appended whole, giving "0_9noext".
  EXPECT_EQ(Resource("9", PromotResourceType::ShortVideo, "clip.v2.mp4", "")->GetCacheFileName(), "4_9.mp4");
  EXPECT_EQ(Resource("9", PromotResourceType::Icon, "noext", "")->GetCacheFileName(), "0_9noext");

  engine::PixelImage image;
  image.width = 40;
  image.height = 20;
  // 800 is 40 x 20; the pixel count has to match the width and height.
  image.pixels.assign(800, engine::Color32{10, 20, 30, 255});
  std::string error;
  const auto png = engine::ImageCodec::EncodePng(image, false, error);
  PromotResourceInfoLoader loader(Resource("5", PromotResourceType::Icon, "i.png", engine::Digest::Md5Hex(png)));
  EXPECT_EQ(loader.GetSprite(), nullptr);  // not loaded: nothing, nothing changes
  EXPECT_EQ(loader.state, PromotResourceInfoLoaderState::None);
  loader.SetData(png, false);
  auto sprite = loader.GetSprite();
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->rect().width, 40);
  // The second call returns the same sprite, so the picture is not decoded into a new one each
  // time.
  EXPECT_EQ(loader.GetSprite(), sprite);
  EXPECT_EQ(loader.GetFilePath(), PromotCache::GetCacheFullPath("0_5.png"));

  // The digest matches these bytes, so the digest check lets them through. The failure comes
  // later, when GetSprite cannot decode them as a picture and sets the state to Failed.
  PromotResourceInfoLoader bad(Resource("6", PromotResourceType::Icon, "i.png", engine::Digest::Md5Hex(Bytes("nope"))));
  bad.SetData(Bytes("nope"), false);
  EXPECT_EQ(bad.GetSprite(), nullptr);
  EXPECT_EQ(bad.state, PromotResourceInfoLoaderState::Failed);

  PromotResourceInfoLoader::List list{
      std::make_shared<PromotResourceInfoLoader>(Resource("1", PromotResourceType::Icon, "a", "")),
      std::make_shared<PromotResourceInfoLoader>(Resource("2", PromotResourceType::Icon, "b", ""))};
  // The name differs from the listed one, yet the entry is found: the lookup goes by the
  // resource's identity, not its name.
  EXPECT_EQ(PromotResourceInfoLoader::IndexOf(list, *Resource("2", PromotResourceType::Icon, "other", "")), 1);
  auto again = std::make_shared<PromotResourceInfoLoader>(Resource("1", PromotResourceType::Icon, "c", ""));
  // The id is already listed, so the count stays at two and a single removal is enough to make the
  // lookup return -1.
  PromotResourceInfoLoader::AddWithCheck(list, again);
  EXPECT_EQ(list.size(), 2u);
  EXPECT_TRUE(PromotResourceInfoLoader::RemoveWithCheck(list, *again));
  EXPECT_EQ(PromotResourceInfoLoader::IndexOf(list, *again), -1);
}

}  // namespace
}  // namespace promotion_test
