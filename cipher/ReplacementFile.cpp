#include "ReplacementFile.h"

#include <fcntl.h>
#include <random>
#include <unistd.h>

namespace tolvam::cipher {
namespace {

constexpr int kNameAttempts = 16;

std::filesystem::path TemporaryNameBeside(const std::filesystem::path& target, std::mt19937& random) {
    static constexpr char kHexDigits[] = "0123456789abcdef";
    std::string suffix = ".";
    for (int i = 0; i < 8; ++i) {
        suffix += kHexDigits[random() & 0xF];
    }
    std::filesystem::path name = target;
    name += suffix + ".tmp";
    return name;
}

// Creates a new file only, never opens one that exists, readable and writable by its owner alone
// from the first byte on: the plaintext of a decryption is nobody else's while it is written.
std::FILE* CreatePrivate(const std::filesystem::path& name) {
    const int descriptor = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        return nullptr;
    }
    std::FILE* file = ::fdopen(descriptor, "wb");
    if (file == nullptr) {
        ::close(descriptor);
        ::unlink(name.c_str());
    }
    return file;
}

} // namespace

ReplacementFile::ReplacementFile(const std::string& target) : target_(target) {
    std::random_device entropy;
    std::mt19937 random(entropy());
    for (int attempt = 0; attempt < kNameAttempts && file_ == nullptr; ++attempt) {
        const std::filesystem::path name = TemporaryNameBeside(target_, random);
        file_ = CreatePrivate(name);
        if (file_ != nullptr) {
            temporary_ = name;
        }
    }
}

ReplacementFile::~ReplacementFile() {
    Discard();
}

bool ReplacementFile::Write(const std::uint8_t* bytes, std::size_t count) {
    return file_ != nullptr && std::fwrite(bytes, 1, count, file_) == count;
}

bool ReplacementFile::Commit() {
    if (file_ == nullptr) {
        return false;
    }
    // On the disk before it takes the target's place, so that a crash leaves the old or the new file.
    const bool written = std::fflush(file_) == 0 && std::ferror(file_) == 0 && ::fsync(::fileno(file_)) == 0;
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (!written || !closed || !TakeTargetsPermissions()) {
        Discard();
        return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary_, target_, error);
    if (error) {
        Discard();
        return false;
    }
    temporary_.clear();
    return true;
}

bool ReplacementFile::TakeTargetsPermissions() {
    std::error_code error;
    const auto old = std::filesystem::status(target_, error);
    const bool hadTarget = !error && std::filesystem::exists(old);
    const auto permissions = hadTarget
                                 ? old.permissions()
                                 : std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
    std::filesystem::permissions(temporary_, permissions, error);
    return !error;
}

void ReplacementFile::Discard() {
    if (file_ != nullptr) {
        std::fclose(file_);
        file_ = nullptr;
    }
    if (!temporary_.empty()) {
        std::error_code ignored;
        std::filesystem::remove(temporary_, ignored);
        temporary_.clear();
    }
}

} // namespace tolvam::cipher
