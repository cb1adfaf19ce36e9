/*
 * Puts values into a key-value store kept in a file, opens a second store on the same path and
 * checks what that one answers. Most tests write inside an inner scope, so the first store is
 * destroyed before the next one opens and the answers have to come from disk rather than from
 * memory. Several of these scopes end with changes still pending, which makes the destructor's own
 * write part of what is tested. The later tests look at the flush itself: when another reader sees
 * the changes, and which points it passes.
 */
#include "engine/storage/PreferenceStore.h"

#include "tests/engine/storage/StoreFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using PreferenceStoreTest = StoreFolder;

TEST_F(PreferenceStoreTest, ValuesSurviveReopening) {
  {
    PreferenceStore store(file);
    store.SetInt("coins", 12000);
    store.SetInt("negative", -7);
    store.SetFloat("carPosition_X", -3.25f);
    // Too small for fixed notation with six decimals, which would write 0.000000. The exact
    // comparison after reopening needs the float back without any loss.
    store.SetFloat("tiny", 1.0e-7f);
    store.SetString("NowCamera", "FristCamera");
    store.SetString("empty", "");
    store.SetString("unicode", "Grüße, 工地");
    // The length is given because a string built from the bare literal would end at the embedded
    // zero and hold only "a".
    store.SetString("nul", std::string("a\0b", 3));
    ASSERT_TRUE(store.Flush());
  }
  PreferenceStore store(file);
  EXPECT_EQ(store.GetInt("coins"), 12000);
  EXPECT_EQ(store.GetInt("negative"), -7);
  EXPECT_EQ(store.GetFloat("carPosition_X"), -3.25f);
  EXPECT_EQ(store.GetFloat("tiny"), 1.0e-7f);
  EXPECT_EQ(store.GetString("NowCamera"), "FristCamera");
  EXPECT_TRUE(store.HasKey("empty"));
  // The default differs from the stored value, so this tells a stored empty string from a missing
  // key.
  EXPECT_EQ(store.GetString("empty", "default"), "");
  EXPECT_EQ(store.GetString("unicode"), "Grüße, 工地");
  EXPECT_EQ(store.GetString("nul"), std::string("a\0b", 3));
  EXPECT_FALSE(store.HasKey("never set"));
  EXPECT_EQ(store.GetInt("never set", 5), 5);
}

// Strings must come back as the same text even when they look like numbers.
TEST_F(PreferenceStoreTest, NumericLookingStringsStayText) {
  const std::vector<std::string> texts = {"007", "1e5", " 12", "3.0", "-0", "0x10", "12,000"};
  {
    PreferenceStore store(file);
    for (const std::string& text : texts) {
      // The text is both key and value, so a conversion to a number on either side would show.
      // Nothing calls Flush: the end of the scope has to save.
      store.SetString(text, text);
    }
  }
  PreferenceStore store(file);
  for (const std::string& text : texts) {
    EXPECT_EQ(store.GetString(text), text);
  }
}

TEST_F(PreferenceStoreTest, ReadingAnotherTypeGivesTheDefault) {
  {
    PreferenceStore store(file);
    store.SetInt("int", 3);
    store.SetFloat("float", 2.5f);
    store.SetString("string", "4");
  }
  // Checked before and after a reopen: the type has to survive in the file, not only in memory.
  for (const bool reopened : {false, true}) {
    SCOPED_TRACE(reopened ? "reopened" : "first");
    PreferenceStore store(file);
    // Only the getter of the stored type answers; nothing is converted, not even the int 3 to a
    // float or the text "4" to an int. The defaults -1 and "d" differ from the stored values, so a
    // default can't pass for a hit.
    EXPECT_EQ(store.GetInt("int", -1), 3);
    EXPECT_EQ(store.GetFloat("int", -1.f), -1.f);
    EXPECT_EQ(store.GetString("int", "d"), "d");
    EXPECT_EQ(store.GetInt("float", -1), -1);
    EXPECT_EQ(store.GetFloat("float", -1.f), 2.5f);
    EXPECT_EQ(store.GetString("float", "d"), "d");
    EXPECT_EQ(store.GetInt("string", -1), -1);
    EXPECT_EQ(store.GetFloat("string", -1.f), -1.f);
    EXPECT_EQ(store.GetString("string", "d"), "4");
    EXPECT_TRUE(store.HasKey("float"));
  }
}

TEST_F(PreferenceStoreTest, SettingAnotherTypeReplacesTheValue) {
  {
    PreferenceStore store(file);
    store.SetInt("key", 1);
    // With the int already in the file, the string set next has to replace a saved entry and its
    // type, not just a pending change.
    store.Flush();
    store.SetString("key", "text");
  }
  PreferenceStore store(file);
  EXPECT_EQ(store.GetInt("key", -1), -1);
  EXPECT_EQ(store.GetString("key"), "text");
}

TEST_F(PreferenceStoreTest, DeletesSurviveReopening) {
  {
    PreferenceStore store(file);
    store.SetInt("kept", 1);
    store.SetInt("deleted", 2);
    store.SetInt("deletedBeforeFlush", 3);
    store.Flush();
    store.DeleteKey("deleted");
    store.SetInt("setAgain", 4);
    store.DeleteKey("setAgain");
    // Set, deleted and set again between two flushes: the last call wins, so 5 comes back and not
    // 4 or nothing.
    store.SetInt("setAgain", 5);
    store.DeleteKey("deletedBeforeFlush");
    store.DeleteKey("never there");
    // A delete shows in this store at once, although the file still holds the key until the next
    // flush.
    EXPECT_FALSE(store.HasKey("deleted"));
    EXPECT_EQ(store.GetInt("deleted", -1), -1);
  }
  PreferenceStore store(file);
  EXPECT_EQ(store.GetInt("kept"), 1);
  EXPECT_FALSE(store.HasKey("deleted"));
  EXPECT_FALSE(store.HasKey("deletedBeforeFlush"));
  EXPECT_EQ(store.GetInt("setAgain"), 5);
}

TEST_F(PreferenceStoreTest, DeleteAllRemovesEarlierKeysOnly) {
  {
    PreferenceStore store(file);
    store.SetInt("old1", 1);
    store.SetString("old2", "x");
    store.Flush();
    // Still pending when everything is deleted: DeleteAll has to drop waiting changes as well as
    // the keys in the file.
    store.SetInt("unflushed", 2);
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("old1"));
    EXPECT_FALSE(store.HasKey("unflushed"));
    // Set after the delete-all of the same frame: it must outlive the delete in the same flush.
    store.SetInt("new", 3);
  }
  PreferenceStore store(file);
  EXPECT_FALSE(store.HasKey("old1"));
  EXPECT_FALSE(store.HasKey("old2"));
  EXPECT_FALSE(store.HasKey("unflushed"));
  EXPECT_EQ(store.GetInt("new"), 3);
}

// Changes reach the file at the flush, not before: a second reader of the file sees nothing until then.
TEST_F(PreferenceStoreTest, ChangesReachTheFileAtTheFlush) {
  PreferenceStore writer(file);
  writer.SetInt("a", 1);
  writer.SetInt("b", 2);
  EXPECT_TRUE(writer.HasUnsavedChanges());
  // A temporary store reads the file while the writer is still open, and is gone again at the end
  // of this statement.
  EXPECT_FALSE(PreferenceStore(file).HasKey("a"));
  ASSERT_TRUE(writer.Save());
  EXPECT_FALSE(writer.HasUnsavedChanges());
  PreferenceStore reader(file);
  EXPECT_EQ(reader.GetInt("a"), 1);
  EXPECT_EQ(reader.GetInt("b"), 2);
}

TEST_F(PreferenceStoreTest, FlushPassesItsPointsInOrderAndSkipsEmptyFrames) {
  PreferenceStore store(file);
  std::vector<FlushPoint> points;
  store.SetFlushObserver([&](FlushPoint point) { points.push_back(point); });
  ASSERT_TRUE(store.Flush());
  EXPECT_TRUE(points.empty()) << "a frame without changes must not open a transaction";

  // Ten changes, yet each point is expected once: the observer hears about the flush as a whole,
  // not about single writes.
  for (int i = 0; i < 10; ++i) {
    store.SetInt("k" + std::to_string(i), i);
  }
  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(points, (std::vector<FlushPoint>{FlushPoint::BeforeBegin, FlushPoint::AfterBegin, FlushPoint::MidWrites,
                                             FlushPoint::BeforeCommit, FlushPoint::AfterCommit}));
}

// Keys and values are data, never SQL.
TEST_F(PreferenceStoreTest, QuotesAndSqlAreStoredAsPlainText) {
  const std::vector<std::string> texts = {
      "it's",
      "\"double\"",
      "'); DROP TABLE preferences; --",
      "x' OR '1'='1",
      "Robert'); DELETE FROM preferences WHERE ('1'='1",
      "?1 ?2 :key @value $v",
      "%_\\",
  };
  {
    PreferenceStore store(file);
    // An unrelated entry that would vanish if one of the texts below ran as a statement against
    // the table.
    store.SetInt("witness", 42);
    for (const std::string& text : texts) {
      store.SetString(text, text);
    }
    ASSERT_TRUE(store.Flush());
    // Deletes by the DROP TABLE text, so the key is also tried as data on the delete path. The
    // other texts must stay, hence the skipped index 2 below.
    store.DeleteKey(texts[2]);
  }
  PreferenceStore store(file);
  EXPECT_EQ(store.GetInt("witness"), 42);
  EXPECT_FALSE(store.HasKey(texts[2]));
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i != 2) {
      EXPECT_EQ(store.GetString(texts[i]), texts[i]);
    }
  }
}

}  // namespace
}  // namespace engine
