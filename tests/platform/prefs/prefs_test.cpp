/*
 * These tests run the preferences store against real files in a temporary folder and read back
 * both its values and its log lines. A save moves the previous file to a .bak copy, and a load
 * falls back to that copy when the main file is damaged or missing. Many tests save with one store
 * and read with a new one on the same path, so the values must come from disk. Others damage files
 * between those steps and check the fallback, the single log line and the repair by the next save.
 */
#include "platform/prefs/prefs.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/log.h"
#include "temp_folder.h"

namespace platform {
namespace {

class PrefsTest : public testing::Test {
 protected:
  PrefsTest() { log_.capture(); }  // capture from the first line on
  std::string path() const { return folder_.file("prefs.txt"); }
  std::string backup() const { return path() + ".bak"; }
  // Asking for the capture again returns the lines gathered since the constructor, so tests can
  // call this repeatedly.
  const std::vector<std::string>& logLines() { return log_.capture().lines(); }

  TempFolder folder_;
  Log log_;
};

TEST_F(PrefsTest, EveryTypeAndOddKeysSurviveSaveAndLoad) {
  // The length is passed because a string built from the bare literal would end at the embedded
  // zero byte.
  const std::string oddKey = std::string("odd \"key\"\n\\\t\0end", 15);
  {
    Prefs prefs(path(), &log_);
    prefs.setInt("LevelOpen", 5);
    // The smallest int is written as a subtraction because 2147483648 does not fit an int literal.
    prefs.setInt("Negative", -2147483647 - 1);
    prefs.setFloat("Volume", 0.1f);
    prefs.setString("GameId", "Zorvik\nGames \"x\"");
    prefs.setString(oddKey, std::string("\0\xff\x01", 3));
    prefs.setString("", "empty key");
    prefs.setString("EmptyValue", "");
    EXPECT_TRUE(prefs.hasUnsavedChanges());
    ASSERT_TRUE(prefs.save());
    EXPECT_FALSE(prefs.hasUnsavedChanges());
  }
  Prefs loaded(path(), &log_);
  EXPECT_EQ(loaded.getInt("LevelOpen"), 5);
  EXPECT_EQ(loaded.getInt("Negative"), -2147483647 - 1);
  EXPECT_EQ(loaded.getFloat("Volume"), 0.1f);
  EXPECT_EQ(loaded.getString("GameId"), "Zorvik\nGames \"x\"");
  EXPECT_EQ(loaded.getString(oddKey), std::string("\0\xff\x01", 3));
  EXPECT_EQ(loaded.getString(""), "empty key");
  // An empty string reads the same as a missing key, so hasKey is what proves that the entry was
  // stored.
  EXPECT_TRUE(loaded.hasKey("EmptyValue"));
  EXPECT_EQ(loaded.keys().size(), 7u);
  EXPECT_TRUE(logLines().empty());
}

TEST_F(PrefsTest, MissingKeysAndOtherTypesReadAsTheFallback) {
  Prefs prefs;  // in memory
  EXPECT_EQ(prefs.getInt("nothing"), 0);
  EXPECT_EQ(prefs.getFloat("nothing"), 0.0f);
  EXPECT_EQ(prefs.getString("nothing"), "");
  EXPECT_EQ(prefs.getInt("nothing", 9), 9);
  EXPECT_FALSE(prefs.typeOf("nothing").has_value());

  prefs.setFloat("k", 2.5f);
  EXPECT_EQ(prefs.getInt("k"), 0);  // a float key does not read as an int
  EXPECT_EQ(prefs.getInt("k", 7), 7);
  EXPECT_EQ(prefs.getString("k", "f"), "f");
  EXPECT_EQ(prefs.getFloat("k"), 2.5f);
  prefs.setInt("k", 3);  // the last write decides the type
  EXPECT_EQ(prefs.typeOf("k"), PrefType::Int);
  // The key now holds an int, so the float written earlier is gone and the fallback of -1 comes
  // back.
  EXPECT_EQ(prefs.getFloat("k", -1), -1);
  EXPECT_EQ(prefs.getInt("k"), 3);
  prefs.setString("k", "3");
  EXPECT_EQ(prefs.getInt("k"), 0);

  prefs.deleteKey("k");
  EXPECT_FALSE(prefs.hasKey("k"));
  EXPECT_TRUE(prefs.save());  // nothing to write for an in-memory store
}

TEST_F(PrefsTest, DeletionsArePersisted) {
  {
    Prefs prefs(path(), &log_);
    prefs.setInt("a", 1);
    prefs.setInt("b", 2);
    ASSERT_TRUE(prefs.save());
    prefs.deleteKey("a");
    ASSERT_TRUE(prefs.save());
  }
  {
    // The backup still holds "a" from the first save, so its absence shows that the newer file was
    // read.
    Prefs prefs(path(), &log_);
    EXPECT_FALSE(prefs.hasKey("a"));
    EXPECT_EQ(prefs.getInt("b"), 2);
    prefs.deleteAll();
    ASSERT_TRUE(prefs.save());
  }
  // A saved store without entries is a valid file. Were it taken for damage, the backup would
  // bring "b" back.
  EXPECT_TRUE(Prefs(path(), &log_).keys().empty());
}

// The store was saved twice: "state" 1, then "state" 2. Then the newest file got damaged.
TEST_F(PrefsTest, DamagedFileIsReportedOnceAndThePreviousGoodCopyIsUsed) {
  struct Case {
    const char* name;
    void (*damage)(const std::string& path);
    std::string expectedLine;  // with PATH standing for the file; a trailing * matches anything
  };
  // Cutting at 40 bytes keeps the 20-byte header and the 18-byte "name" entry, then stops two
  // bytes into the "state" entry, so the checksum line is gone.
  const Case cases[] = {
      {"truncated", [](const std::string& p) { writeBytes(p, readBytes(p).substr(0, 40)); },
       "Prefs: PATH is damaged (truncated (no checksum line at the end)); using the backup PATH.bak"},
      {"flipped byte",
       [](const std::string& p) {
         std::string bytes = readBytes(p);
         // Flipping this bit turns the "a" of "state" into "A". The entry still parses, so only
         // the checksum can reveal the change.
         bytes[bytes.find("state") + 2] ^= 0x20;
         writeBytes(p, bytes);
       },
       "Prefs: PATH is damaged (checksum mismatch*"},
      {"empty", [](const std::string& p) { writeBytes(p, ""); },
       "Prefs: PATH is damaged (empty file); using the backup PATH.bak"},
      {"garbage", [](const std::string& p) { writeBytes(p, std::string("\x89PNG\r\n\x1a\n\0\0", 10)); },
       "Prefs: PATH is damaged (not a preferences file (bad first line)); using the backup PATH.bak"},
      {"wrong checksum",
       [](const std::string& p) {
         std::string bytes = readBytes(p);
         // The last nine bytes are the eight checksum digits and the newline, which stays in
         // place.
         bytes.replace(bytes.size() - 9, 8, "00000000");
         writeBytes(p, bytes);
       },
       "Prefs: PATH is damaged (checksum mismatch (stored 00000000, computed*"},
      {"a folder in its place",
       [](const std::string& p) {
         // The file has to go first, since a folder cannot be created over it.
         std::filesystem::remove(p);
         std::filesystem::create_directory(p);
       },
       "Prefs: PATH is damaged (cannot read PATH: not a regular file); using the backup PATH.bak"},
      {"missing main file", [](const std::string& p) { std::filesystem::remove(p); },
       "Prefs: PATH is missing; using the backup PATH.bak"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own folder and log, so the count of one line and the check for a .damaged
    // file are not upset by earlier cases.
    TempFolder folder;
    const std::string file = folder.file("prefs.txt");
    Log log;
    log.capture();
    {
      Prefs prefs(file, &log);
      prefs.setInt("state", 1);
      prefs.setString("name", "first");
      ASSERT_TRUE(prefs.save());
      prefs.setInt("state", 2);
      prefs.setString("name", "second");
      ASSERT_TRUE(prefs.save());
    }
    c.damage(file);

    Prefs prefs(file, &log);
    EXPECT_EQ(prefs.getInt("state"), 1);
    EXPECT_EQ(prefs.getString("name"), "first");
    prefs.load();  // the same damage again is not reported again
    ASSERT_EQ(log.capture().lines().size(), 1u);
    std::string expected = c.expectedLine;
    // Each pass replaces the first PATH left, which also turns PATH.bak into the backup's name.
    // The folder case needs three passes.
    for (size_t at; (at = expected.find("PATH")) != std::string::npos;) expected.replace(at, 4, file);
    const std::string& line = log.capture().lines()[0];
    // The computed checksum is not spelled out in the table, so a starred line is compared up to
    // the star and then by its ending.
    if (expected.back() == '*') {
      EXPECT_EQ(line.substr(0, expected.size() - 1), expected.substr(0, expected.size() - 1));
      EXPECT_TRUE(line.ends_with("; using the backup " + file + ".bak")) << line;
    } else {
      EXPECT_EQ(line, expected);
    }

    // The next save repairs the store; a damaged file is kept aside, not lost.
    const bool damagedFileThere = std::filesystem::exists(file);
    // A folder or a missing file has no bytes to read, so both leave this empty. Only a regular
    // file's contents are compared after the save.
    const std::string damagedBytes = std::filesystem::is_regular_file(file) ? readBytes(file) : "";
    // Only "state" is set here. "name" must reach the new file from the values loaded out of the
    // backup, which is why "first" is expected below.
    prefs.setInt("state", 3);
    ASSERT_TRUE(prefs.save()) << log.capture().lines().back();
    EXPECT_EQ(std::filesystem::exists(file + ".damaged"), damagedFileThere);
    if (std::filesystem::is_regular_file(file + ".damaged")) {
      EXPECT_EQ(readBytes(file + ".damaged"), damagedBytes);
    }
    // The first log already holds the damage line, so a new one is needed to show that the
    // repaired store loads without a message.
    Log quiet;
    quiet.capture();
    Prefs reloaded(file, &quiet);
    EXPECT_EQ(reloaded.getInt("state"), 3);
    EXPECT_EQ(reloaded.getString("name"), "first");
    EXPECT_TRUE(quiet.capture().lines().empty());
  }
}

TEST_F(PrefsTest, WithNoGoodCopyLeftTheStoreKeepsItsValues) {
  {
    Prefs prefs(path(), &log_);
    prefs.setInt("state", 1);
    ASSERT_TRUE(prefs.save());
    prefs.setInt("state", 2);
    ASSERT_TRUE(prefs.save());
  }
  // This store reads state 2 while the files are still good; the damage has to come afterwards so
  // that there are values in memory to keep.
  Prefs running(path(), &log_);
  writeBytes(path(), "garbage");
  writeBytes(backup(), "");
  running.load();
  EXPECT_EQ(running.getInt("state"), 2);  // not emptied
  // Both copies are bad, yet one line reports them together.
  ASSERT_EQ(logLines().size(), 1u);
  EXPECT_EQ(logLines()[0], "Prefs: " + path() +
                               " is damaged (not a preferences file (bad first line)) and the backup " + backup() +
                               " is damaged too (empty file); keeping the values in memory");

  std::filesystem::remove(backup());
  // This store had nothing in memory before its load, so keeping its values leaves it empty.
  Prefs fresh(path(), &log_);
  EXPECT_TRUE(fresh.keys().empty());
  EXPECT_EQ(logLines().back(), "Prefs: " + path() +
                                   " is damaged (not a preferences file (bad first line)) and there is "
                                   "no backup; keeping the values in memory");
}

TEST_F(PrefsTest, FailedSaveIsReportedAndChangesNothing) {
  // The parent folder does not exist, so the save already fails at creating its .tmp file.
  const std::string unreachable = folder_.file("no-such-folder/prefs.txt");
  Prefs prefs(unreachable, &log_);
  prefs.setInt("a", 1);
  EXPECT_FALSE(prefs.save());
  EXPECT_TRUE(prefs.hasUnsavedChanges());
  EXPECT_EQ(prefs.getInt("a"), 1);
  ASSERT_EQ(logLines().size(), 1u);
  EXPECT_EQ(logLines()[0], "Prefs: could not save " + unreachable + ": cannot create " + unreachable +
                               ".tmp: No such file or directory");

  // The old file stays when the new one cannot be put in its place.
  Prefs saved(path(), &log_);
  saved.setInt("a", 1);
  ASSERT_TRUE(saved.save());
  // A folder under the .tmp name blocks the new file from being written, before the old one is
  // touched.
  std::filesystem::create_directory(path() + ".tmp");
  saved.setInt("a", 2);
  EXPECT_FALSE(saved.save());
  // A second store reads the value from disk, because the first still holds the unsaved 2 in
  // memory.
  EXPECT_EQ(Prefs(path(), &log_).getInt("a"), 1);
  std::filesystem::remove(path() + ".tmp");
}

}  // namespace
}  // namespace platform
