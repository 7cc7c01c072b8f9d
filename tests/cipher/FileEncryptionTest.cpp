// EncryptFile and DecryptFile: the same bytes and progress events as the byte operations on the whole
// file, streamed; outputs replaced only when complete.
#include "clsBlowfish.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

namespace {

constexpr char kKey[] = "file key";

Bytes RandomBytes(std::size_t length, unsigned seed) {
    std::mt19937 random(seed);
    Bytes bytes(length);
    for (auto& b : bytes) {
        b = static_cast<std::uint8_t>(random());
    }
    return bytes;
}

class FileEncryption : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("cipher-files-" + std::to_string(std::random_device{}()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Path(const char* name) const { return (dir_ / name).string(); }

    static void Write(const std::string& path, const Bytes& bytes) {
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    static Bytes Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The names in the folder: shows that no temporary file is left behind.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir_;
};

struct Recorded {
    clsBlowfish cipher;
    std::vector<std::int32_t> events;
    Recorded() {
        cipher.Progress = [this](std::int32_t percent) { events.push_back(percent); };
    }
};

// Lengths around the streaming chunk (1 MiB): frames that end just before, on and after it.
TEST_F(FileEncryption, RoundTripMatchesTheByteOperations) {
    for (const std::size_t length : {1u, 4u, 5u, 1000u, 1048563u, 1048564u, 1048565u, 3145733u}) {
        SCOPED_TRACE(length);
        const Bytes plain = RandomBytes(length, static_cast<unsigned>(length));
        Write(Path("plain"), plain);

        Recorded fileEncrypt;
        ASSERT_TRUE(fileEncrypt.cipher.EncryptFile(Path("plain"), Path("cipher"), true, kKey));
        Bytes encrypted = Read(Path("cipher"));
        EXPECT_EQ(encrypted.size(), (length + 12 + 7) / 8 * 8);

        Recorded byteDecrypt;
        Bytes decrypted = encrypted;
        byteDecrypt.cipher.DecryptByte(decrypted, kKey);
        EXPECT_EQ(decrypted, plain);

        Recorded byteEncrypt;
        Bytes reference = plain;
        byteEncrypt.cipher.EncryptByte(reference, kKey);
        EXPECT_EQ(fileEncrypt.events, byteEncrypt.events);

        Recorded fileDecrypt;
        ASSERT_TRUE(fileDecrypt.cipher.DecryptFile(Path("cipher"), Path("back"), true, kKey));
        EXPECT_EQ(Read(Path("back")), plain);
        EXPECT_EQ(fileDecrypt.events, byteDecrypt.events);
    }
    EXPECT_EQ(Names(), (std::vector<std::string>{"back", "cipher", "plain"}));
}

// Sound or not, DecryptFile writes what DecryptByte leaves and raises the same events.
TEST_F(FileEncryption, DecryptFileWritesWhatDecryptByteLeaves) {
    Bytes valid = RandomBytes(2000, 1);
    clsBlowfish().EncryptByte(valid, kKey); // 2016 bytes
    const struct {
        const char* what;
        Bytes input;
        const char* key;
    } cases[] = {
        {"sound", valid, kKey},
        {"wrong key", valid, "wrong key"},
        {"shorter than a block", Bytes(valid.begin(), valid.begin() + 5), kKey},
        {"one block", Bytes(valid.begin(), valid.begin() + 8), kKey},
        {"incomplete last block", Bytes(valid.begin(), valid.begin() + 2013), kKey},
        {"block missing", Bytes(valid.begin(), valid.begin() + 2008), kKey},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Write(Path("in"), c.input);
        Recorded file;
        ASSERT_TRUE(file.cipher.DecryptFile(Path("in"), Path("out"), true, c.key));
        Recorded bytes;
        Bytes expected = c.input;
        bytes.cipher.DecryptByte(expected, c.key);
        EXPECT_EQ(Read(Path("out")), expected);
        EXPECT_EQ(file.events, bytes.events);
    }
}

TEST_F(FileEncryption, WrongKeyWritesAFileAsLongAsTheCiphertext) {
    Write(Path("plain"), RandomBytes(100, 2));
    ASSERT_TRUE(clsBlowfish().EncryptFile(Path("plain"), Path("cipher"), false, kKey));
    ASSERT_TRUE(clsBlowfish().DecryptFile(Path("cipher"), Path("out"), false, "wrong"));
    EXPECT_EQ(fs::file_size(Path("out")), 112u);
}

TEST_F(FileEncryption, ReplacesALongerOutputWhole) {
    const Bytes plain = RandomBytes(10, 3);
    Write(Path("plain"), plain);
    ASSERT_TRUE(clsBlowfish().EncryptFile(Path("plain"), Path("cipher"), false, kKey));
    Write(Path("out"), RandomBytes(5000, 4));
    ASSERT_TRUE(clsBlowfish().DecryptFile(Path("cipher"), Path("out"), true, kKey));
    EXPECT_EQ(Read(Path("out")), plain);
}

TEST_F(FileEncryption, ExistingOutputWithoutOverwriteIsLeftAlone) {
    const Bytes plain = RandomBytes(10, 5);
    const Bytes old = RandomBytes(7, 6);
    Write(Path("plain"), plain);
    Write(Path("out"), old);
    EXPECT_FALSE(clsBlowfish().EncryptFile(Path("plain"), Path("out"), false, kKey));
    EXPECT_FALSE(clsBlowfish().DecryptFile(Path("plain"), Path("out"), false, kKey));
    EXPECT_EQ(Read(Path("plain")), plain);
    EXPECT_EQ(Read(Path("out")), old);
    EXPECT_EQ(Names(), (std::vector<std::string>{"out", "plain"}));
}

TEST_F(FileEncryption, FileEncryptedAndDecryptedOntoItself) {
    const Bytes plain = RandomBytes(1500000, 7);
    Write(Path("data"), plain);
    ASSERT_TRUE(clsBlowfish().EncryptFile(Path("data"), Path("data"), true, kKey));
    Bytes encrypted = Read(Path("data"));
    ASSERT_EQ(encrypted.size(), 1500016u);
    clsBlowfish().DecryptByte(encrypted, kKey);
    EXPECT_EQ(encrypted, plain);
    ASSERT_TRUE(clsBlowfish().DecryptFile(Path("data"), Path("data"), true, kKey));
    EXPECT_EQ(Read(Path("data")), plain);
    EXPECT_EQ(Names(), std::vector<std::string>{"data"});
}

TEST_F(FileEncryption, MissingOrEmptyInputWritesNothing) {
    Write(Path("empty"), {});
    for (const char* input : {"missing", "empty"}) {
        SCOPED_TRACE(input);
        Recorded recorded;
        EXPECT_FALSE(recorded.cipher.EncryptFile(Path(input), Path("out"), true, kKey));
        EXPECT_FALSE(recorded.cipher.DecryptFile(Path(input), Path("out"), true, kKey));
        EXPECT_TRUE(recorded.events.empty());
    }
    EXPECT_FALSE(clsBlowfish().EncryptFile(dir_.string(), Path("out"), true, kKey)); // a folder
    EXPECT_EQ(Names(), std::vector<std::string>{"empty"});
}

TEST_F(FileEncryption, InputTooLargeForTheFrameIsRefused) {
    // Sparse files: nothing is read, the length alone decides.
    const struct {
        std::uintmax_t length;
        bool (clsBlowfish::*operation)(const std::string&, const std::string&, bool, std::string_view);
    } cases[] = {
        {2147483629u, &clsBlowfish::EncryptFile}, // its frame would pass 2^31 - 1
        {2147483648u, &clsBlowfish::DecryptFile},
    };
    for (const auto& c : cases) {
        Write(Path("huge"), {});
        fs::resize_file(Path("huge"), c.length);
        clsBlowfish cipher;
        EXPECT_FALSE((cipher.*c.operation)(Path("huge"), Path("out"), true, kKey));
    }
    EXPECT_EQ(Names(), std::vector<std::string>{"huge"});
}

TEST_F(FileEncryption, OutputIntoMissingFolderFails) {
    Write(Path("plain"), RandomBytes(10, 8));
    EXPECT_FALSE(clsBlowfish().EncryptFile(Path("plain"), Path("no-folder/out"), true, kKey));
    EXPECT_EQ(Names(), std::vector<std::string>{"plain"});
}

// The input shrinks while it is being read: the operation fails and the old output survives.
TEST_F(FileEncryption, FailureOnTheWayKeepsTheOldOutput) {
    Write(Path("plain"), RandomBytes(3000000, 9));
    const Bytes old = RandomBytes(20, 10);
    Write(Path("out"), old);
    clsBlowfish cipher;
    cipher.Progress = [&](std::int32_t percent) {
        if (percent == 10) {
            fs::resize_file(Path("plain"), 100);
        }
    };
    EXPECT_FALSE(cipher.EncryptFile(Path("plain"), Path("out"), true, kKey));
    EXPECT_EQ(Read(Path("out")), old);
    EXPECT_EQ(Names(), (std::vector<std::string>{"out", "plain"}));
}

TEST_F(FileEncryption, TheOutputIsPrivateWhileWrittenThenTakesTheOldOutputsPermissions) {
    using fs::perms;
    const perms ownerOnly = perms::owner_read | perms::owner_write;
    const struct {
        const char* name;
        bool oldOutput;
        perms oldPermissions;
        perms expected;
    } cases[] = {
        {"no old output", false, perms::none, ownerOnly},
        {"old output readable by all", true, ownerOnly | perms::group_read | perms::others_read,
         ownerOnly | perms::group_read | perms::others_read},
        {"old output for the group", true, ownerOnly | perms::group_read, ownerOnly | perms::group_read},
    };
    // A 3 MiB input takes several chunks, so the temporary file is looked at while it is being written.
    Write(Path("plain"), RandomBytes(3000000, 12));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(Path("out"));
        if (c.oldOutput) {
            Write(Path("out"), {});
            fs::permissions(Path("out"), c.oldPermissions);
        }
        std::vector<perms> whileWritten;
        clsBlowfish cipher;
        cipher.Progress = [&](std::int32_t) {
            for (const auto& entry : fs::directory_iterator(dir_)) {
                if (entry.path().extension() == ".tmp") {
                    whileWritten.push_back(entry.status().permissions());
                }
            }
        };
        ASSERT_TRUE(cipher.EncryptFile(Path("plain"), Path("out"), true, kKey));
        ASSERT_FALSE(whileWritten.empty());
        for (perms p : whileWritten) {
            EXPECT_EQ(p, ownerOnly);
        }
        EXPECT_EQ(fs::status(Path("out")).permissions(), c.expected);
        EXPECT_EQ(Names(), (std::vector<std::string>{"out", "plain"}));
    }
}

TEST_F(FileEncryption, ReplacedOutputKeepsItsPermissions) {
    Write(Path("plain"), RandomBytes(10, 11));
    Write(Path("out"), {});
    fs::permissions(Path("out"), fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(clsBlowfish().EncryptFile(Path("plain"), Path("out"), true, kKey));
    EXPECT_EQ(fs::status(Path("out")).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

} // namespace
