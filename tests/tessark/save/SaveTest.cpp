/*
 * Checks that progress survives being written, read, damaged and interrupted. The save file is a
 * two-byte length, high byte first, followed by JSON; tests write such bytes themselves, start a
 * game on them and compare the record, the totals in Model and the files in the folder. Saving and
 * being on disk are separate moments: a test that reads the file must first call flush or end the
 * stage.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <set>

#include "support/BareStage.h"
#include "support/Files.h"
#include "tessark/FXSounds.h"
#include "tessark/save/ReadWriteFile.h"
#include "tessark/save/SaveLoadGame.h"

namespace {

using namespace tessark;
namespace fs = std::filesystem;

// For 91 characters the prefix is 0x00 0x5B, as in EXAMPLE; for 60000 it is 0xEA 0x60. Two bytes
// hold lengths up to 65535.
std::string framed(const std::string& text) {
    return std::string{char(text.size() / 256), char(text.size() % 256)} + text;
}

/// The given levels, and then none completed.
Model::LevelState levels(std::initializer_list<int> first) {
    Model::LevelState state = Model::nothingCompleted();
    std::copy(first.begin(), first.end(), state.begin());
    return state;
}

const std::string EXAMPLE =
    std::string("\x00\x5B", 2) +
    R"({"effectsLevel":1,"musicLevel":0,"levelState":[3,2,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1]})";

struct SaveTest : testing::Test, BareStage {
    const fs::path file = system.folder / "velloranescapesaveamz.dat";
    const fs::path aside = file.string() + ".damaged";

    // Stands for a new start of the program. Model and SaveLoadGame keep their state in statics
    // that outlive the stage, so they have to be loaded and set up again.
    void startGame() {
        restart();
        SaveLoadGame::load();
        Model::init();
        FXSounds::init();
    }

    // Ending the stage completes the write; the tests read the file right afterwards.
    void saveAndQuit() {
        SaveLoadGame::save();
        stage.reset();
    }

    static void complete(int level, int coins) {
        // levelComplete takes the count from here, so it must be set first.
        Model::collectedCoinsInLevel = coins;
        Model::levelComplete(level);
    }
};

TEST_F(SaveTest, TheFirstStartMakesAnEmptyFileAndANewGame) {
    startGame();
    EXPECT_EQ(file_size(file), 0u);
    EXPECT_EQ(SaveLoadGame::data, (SaveRecord{1, 1, levels({})}));
    EXPECT_EQ(Model::getLastCompleteLevel(), 0);
    saveAndQuit();
    EXPECT_FALSE(exists(aside));
}

TEST_F(SaveTest, TheRecordRoundTripsByteForByte) {
    writeFile(file, EXAMPLE);
    startGame();
    EXPECT_EQ(SaveLoadGame::data, (SaveRecord{1, 0, levels({3, 2})}));
    // 3 + 2; the -1 of a level not completed does not count.
    EXPECT_EQ(Model::totalCoins, 5);

    // With the old file gone, the bytes below can come from the new save alone.
    fs::remove(file);
    saveAndQuit();
    EXPECT_EQ(readFile(file), EXAMPLE);
}

TEST_F(SaveTest, ALevelKeepsItsBestCountAndTheLastSaveWins) {
    startGame();
    // Level 1 is played with 1, 3 and 2 coins and keeps 3. Level 2 is completed with 0, which
    // differs from the -1 of level 3, never played. The last complete level is 4 in spite of that
    // gap.
    for (const auto& [level, coins] : {std::pair{1, 1}, {1, 3}, {1, 2}, {2, 0}, {4, 2}}) {
        complete(level, coins);
        SaveLoadGame::save();
    }
    startGame();
    EXPECT_EQ(Model::levelState, levels({3, 0, -1, 2}));
    EXPECT_EQ(Model::getLastCompleteLevel(), 4);

    complete(15, 0);
    EXPECT_EQ(Model::getLastCompleteLevel(), 15);
    EXPECT_EQ(Model::totalCoins, 5);
}

TEST_F(SaveTest, ADamagedFileGivesWhatIsValidAndIsSetAside) {
    const struct {
        std::string bytes;
        SaveRecord expected;
        // Whether the old bytes must be kept aside. Missing or null fields just take their
        // defaults, while a wrong type, a value out of range or a cut file counts as damage, even
        // if other fields are used. EXAMPLE has 93 bytes, so 92 is one too few. 4294967297 is 2^32
        // + 1 and must not pass for a 1 by being cut to 32 bits.
        bool damaged = true;
    } cases[] = {
        {framed(R"({"musicLevel":0})"), {1, 0}, false},
        {framed(R"({"effectsLevel":0.0,"musicLevel":null,"levelState":null,"other":[]})"), {0, 1}, false},
        {EXAMPLE.substr(0, 1), {}},
        {EXAMPLE.substr(0, 92), {}},
        {framed(""), {}},
        {framed("\xFF no JSON"), {}},
        {framed("[1,0]"), {}},
        {framed(R"({"levelState":)" + std::string(30000, '[') + std::string(30000, ']') + "}"), {}},
        {framed(R"({"effectsLevel":"0","musicLevel":0,"levelState":{"0":3}})"), {1, 0}},
        {framed(R"({"effectsLevel":0,"musicLevel":7,"levelState":[3,2]})"), {0, 1, levels({3, 2})}},
        {framed(R"({"levelState":[4,-2,1.5,"3",null,1e30,4294967297,2,0,0,0,0,0,0,3,3]})"),
         {1, 1, {-1, -1, -1, -1, -1, -1, -1, 2, 0, 0, 0, 0, 0, 0, 0}}},
    };
    for (const auto& [bytes, expected, damaged] : cases) {
        SCOPED_TRACE(bytes.substr(0, 80));
        fs::remove(aside);
        writeFile(file, bytes);
        startGame();
        EXPECT_EQ(SaveLoadGame::data, expected);
        // Saved twice, so that the second save would show if it put the good file over the damaged
        // copy.
        SaveLoadGame::save();
        saveAndQuit();
        EXPECT_EQ(readFile(aside), damaged ? bytes : "");

        startGame();
        EXPECT_EQ(SaveLoadGame::data, expected);
        // The second start read a valid file, so nothing more may be set aside.
        EXPECT_FALSE(fs::exists(aside.string() + "2"));
    }
}

TEST_F(SaveTest, AnUnreadableFileIsSetAsideBesideEarlierOnes) {
    writeFile(aside, "earlier");
    // A folder in the file's place cannot be read as a file, even by root.
    create_directory(file);
    startGame();
    complete(1, 2);
    saveAndQuit();

    startGame();
    EXPECT_EQ(Model::totalCoins, 2);
    // The older copy is not overwritten; the new one gets a number after its name.
    EXPECT_EQ(readFile(aside), "earlier");
    EXPECT_TRUE(fs::is_directory(aside.string() + "2"));
}

TEST_F(SaveTest, AReadOnlyFolderKeepsTheOldFileAndIsReported) {
    writeFile(file, EXAMPLE);
    startGame();
    complete(3, 1);

    constexpr uid_t NOBODY = 65534;
    const uid_t user = geteuid();
    fs::permissions(system.folder, fs::perms{0555});
    testing::internal::CaptureStderr();
    ASSERT_EQ(seteuid(user == 0 ? NOBODY : user), 0);  // root may write anywhere
    SaveLoadGame::save();
    // The write has to be tried while the folder is still closed. Without this wait it could come
    // after the permissions are back, and succeed.
    ReadWriteFile::flush();
    ASSERT_EQ(seteuid(user), 0);
    // Needed for the save below, and for the folder to be cleared away.
    fs::permissions(system.folder, fs::perms::owner_all);

    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(file.string() + ": Permission denied"));
    EXPECT_EQ(readFile(file), EXAMPLE);

    saveAndQuit();
    startGame();
    // 3 + 2 + 1: the failed save lost nothing of what was played, and the next one wrote it.
    EXPECT_EQ(Model::totalCoins, 6);
}

/// Lets the files of this process grow to `bytes` at most while it lives, as a disk with that much room left would.
class FullDisk {
public:
    // The default action of SIGXFSZ ends the process; ignored, it lets the write fail with an
    // error instead.
    explicit FullDisk(rlim_t bytes) : ignored_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &before_);
        // Lowers the soft limit and keeps the hard one, as a process without privileges could not
        // raise that again.
        const rlimit room{bytes, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &room);
    }
    FullDisk(const FullDisk&) = delete;
    ~FullDisk() {
        // The limit goes back first: with the signal restored before it, a write in between could
        // still end the process.
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, ignored_);
    }

private:
    rlimit before_{};
    void (*ignored_)(int);
};

TEST_F(SaveTest, AFullDiskKeepsTheOldFileAndTheGameGoesOn) {
    writeFile(file, EXAMPLE);
    startGame();
    complete(3, 1);
    // The byte count of the next file, 92, which makes whole - 1 exactly one byte too little.
    const rlim_t whole = EXAMPLE.size() - 1;  // level 3's "-1" becomes "1"

    // Each room cuts the draft off at another place: before its first byte, in its length, in its text, at its end.
    for (const rlim_t room : {rlim_t{0}, rlim_t{1}, rlim_t{2}, rlim_t{40}, whole - 1}) {
        SCOPED_TRACE(room);
        {
            // Its report goes to a stderr that cannot grow either.
            const FullDisk full(room);
            SaveLoadGame::save();
            ReadWriteFile::flush();
        }
        EXPECT_EQ(readFile(file), EXAMPLE);
        // The save file must be the one entry in the folder.
        EXPECT_EQ(std::distance(fs::directory_iterator(system.folder), {}), 1) << "a draft is left behind";
    }

    // With just enough room, the next save carries all that was played meanwhile.
    complete(4, 3);
    {
        const FullDisk room(whole);  // level 4's "-1" becomes "3": no longer
        SaveLoadGame::save();
        ReadWriteFile::flush();
    }
    stage.reset();
    startGame();
    EXPECT_EQ(Model::levelState, levels({3, 2, 1, 3}));
    EXPECT_FALSE(exists(aside));
}

TEST_F(SaveTest, AProcessKilledWhileSavingLeavesTheOldRecordOrTheNewOne) {
    // Of very different lengths, so that a mixture of the two could not pass for either.
    const std::string texts[] = {"short", std::string(60000, 'x')};
    writeFile(file, framed(texts[0]));
    std::mt19937 chance(1);
    std::set<std::string> found;

    // At least 100 rounds, and up to 1000 while the kills have not yet met both contents.
    for (int round = 0; round < 100 || (found.size() < 2 && round < 1000); ++round) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        // Runs in the child alone, where fork returned 0, and never ends by itself: it saves the
        // long text, then the short one, and so on until it is killed. The parent skips it.
        for (int turn = 1; saver == 0; turn = 1 - turn) {
            ReadWriteFile::save(texts[turn]);
            ReadWriteFile::flush();
        }
        // The longest wait grows with the rounds, from 5 ms to 15 ms at round 100, so that a slow
        // machine too gets to finish a save before the kill.
        usleep(chance() % (5000 + 100 * round));
        kill(saver, SIGKILL);
        // Once the child is reaped, nothing can write to the file while it is read.
        waitpid(saver, nullptr, 0);
        found.insert(readFile(file));
    }
    // A half-written file would be a third entry, and an old record that was never replaced would
    // leave just one.
    EXPECT_TRUE(found == (std::set{framed(texts[0]), framed(texts[1])})) << found.size() << " different files";
}

}  // namespace
