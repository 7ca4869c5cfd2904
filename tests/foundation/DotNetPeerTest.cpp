/*
 * Writes three records with StorageManager, has an outside program decode each saved file and
 * compares the JSON it prints with GameDataJson's view of the same record. Decoding with .NET's
 * formatter and not with our own reader means that a mistake made alike in our writer and reader
 * would still show.
 */
#include <gtest/gtest.h>

#include "foundation/save/GameDataJson.h"
#include "foundation/save/StorageManager.h"
#include "tests/foundation/FixtureFiles.h"
#include "tests/support/ProcessOutput.h"

namespace {

// The .NET runtime's own binary formatter (through Debian's mono) reads what
// our writer writes, with the same fields.
TEST(DotNetPeer, FormatterReadsOurSaves) {
    if (ProcessOutput::Run("command -v mono >/dev/null && command -v mcs >/dev/null").ExitStatus != 0)
        GTEST_SKIP() << "mono is not installed";
    std::string check = std::string(QUORVIX_SOURCE_DIR) + "/tools/savefiles/read-save.sh";

    std::vector<GameData> records(3);
    records[1].Level = 37;
    records[1].HardMode = 1;
    records[1].Coin = -5;
    records[1].AddPlayedGameIds({"q1", "q2"});
    records[1].EventGameIds.reset();
    records[1].CategoryIndexes = "1,2,3";
    records[2].PlayedGameIds = "Çà \"quoted\" \\ 漢字 🎲";
    records[2].EventGameIds = records[2].PlayedGameIds;  // written once, referred to after
    records[2].TimeStamp.reset();
    records[2].CategoryIndexes.reset();
    // The 27 bytes already there, 3000 commas and 13,890 bytes of ids make 16,917 bytes, more than
    // the 16,383 a two-byte length prefix can express.
    for (int i = 0; i < 3000; ++i) records[2].AddPlayedEventIds({"e" + std::to_string(i)});

    for (std::size_t i = 0; i < records.size(); ++i) {
        TempFolder folder;
        StorageManager manager(folder / "gamedata.dat", false);
        manager.GameData = records[i];
        ASSERT_TRUE(manager.SaveData());
        auto peer = ProcessOutput::Run(ProcessOutput::Quote(check) + " " +
                                       ProcessOutput::Quote(manager.SaveFilePath().string()));
        // Fatal, because parsing the output of a failed run as JSON would throw and hide the
        // peer's own message.
        ASSERT_EQ(peer.ExitStatus, 0) << "record " << i << ": " << peer.Output;
        EXPECT_EQ(nlohmann::json::parse(peer.Output), nlohmann::json(GameDataJson::ToJson(manager.GameData)))
            << "record " << i;
    }
}

}  // namespace
