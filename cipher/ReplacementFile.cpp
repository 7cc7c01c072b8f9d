#include "ReplacementFile.h"

#include <random>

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

} // namespace

ReplacementFile::ReplacementFile(const std::string& target) : target_(target) {
    std::random_device entropy;
    std::mt19937 random(entropy());
    for (int attempt = 0; attempt < kNameAttempts && file_ == nullptr; ++attempt) {
        const std::filesystem::path name = TemporaryNameBeside(target_, random);
        // "x": create a new file only, never open one that exists.
        file_ = std::fopen(name.c_str(), "wbx");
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
    const bool written = std::fflush(file_) == 0 && std::ferror(file_) == 0;
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    std::error_code error;
    if (written && closed) {
        const auto old = std::filesystem::status(target_, error);
        if (!error && std::filesystem::exists(old)) {
            std::filesystem::permissions(temporary_, old.permissions(), error);
        }
        std::filesystem::rename(temporary_, target_, error);
        if (!error) {
            temporary_.clear();
            return true;
        }
    }
    Discard();
    return false;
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
