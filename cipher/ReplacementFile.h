#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace tolvam::cipher {

// A file that takes the place of `target` only once it is complete: it is written under a temporary
// name in the target's folder, readable and writable by its owner only, and renamed over the target by
// Commit, so a failure on the way never touches an old target. Without Commit the temporary file is
// removed.
class ReplacementFile {
public:
    explicit ReplacementFile(const std::string& target);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    bool IsOpen() const { return file_ != nullptr; }
    bool Write(const std::uint8_t* bytes, std::size_t count);
    // Flushes the file to the disk, closes it, gives it the old target's permissions (owner read and
    // write when there was none) and renames it over the target. False when any of these fails.
    bool Commit();

private:
    bool TakeTargetsPermissions();
    void Discard();

    std::filesystem::path target_;
    std::filesystem::path temporary_;
    std::FILE* file_ = nullptr;
};

} // namespace tolvam::cipher
