// The file operations of clsBlowfish: the byte operations applied to a file as a stream, a chunk at a
// time, producing the same bytes and the same progress events as on the whole file in memory.
#include "clsBlowfish.h"

#include "BlockWords.h"
#include "CipherFrame.h"
#include "ProgressSteps.h"
#include "ReplacementFile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>

using namespace tolvam::cipher;

namespace {

// A multiple of the block size, and at least two blocks, so the first chunk holds the size descriptor.
constexpr std::size_t kChunkSize = std::size_t{1} << 20;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using InputFile = std::unique_ptr<std::FILE, FileCloser>;

// A path "exists" for these operations when its length can be read.
std::optional<std::uint64_t> FileLength(const std::string& path) {
    std::error_code error;
    const std::uintmax_t length = std::filesystem::file_size(path, error);
    if (error) {
        return std::nullopt;
    }
    return length;
}

// The checks made before any byte is read: the input exists, is not empty and fits the 32-bit
// frame; an existing output may be replaced only when asked.
std::optional<std::uint64_t> UsableInputLength(const std::string& InFile, const std::string& OutFile,
                                               bool Overwrite, std::uint64_t largest) {
    const std::optional<std::uint64_t> length = FileLength(InFile);
    if (!length || (!Overwrite && FileLength(OutFile))) {
        return std::nullopt;
    }
    if (*length == 0 || *length > largest) {
        return std::nullopt;
    }
    return length;
}

// One file operation's two ends: the input open for reading and a replacement of the output open for
// writing. Nothing is opened or created when the checks before the first byte fail.
class FileJob {
public:
    FileJob(const std::string& InFile, const std::string& OutFile, bool Overwrite, std::uint64_t largest) {
        const std::optional<std::uint64_t> usable = UsableInputLength(InFile, OutFile, Overwrite, largest);
        if (!usable) {
            return;
        }
        length = *usable;
        in.reset(std::fopen(InFile.c_str(), "rb"));
        if (in) {
            out.emplace(OutFile);
        }
    }
    bool Ready() const { return in && out && out->IsOpen(); }

    std::uint64_t length = 0;
    InputFile in;
    std::optional<ReplacementFile> out;
};

bool ReadExactly(std::FILE* file, std::uint8_t* into, std::size_t count) {
    return std::fread(into, 1, count, file) == count;
}

} // namespace

bool clsBlowfish::EncryptFile(const std::string& InFile, const std::string& OutFile, bool Overwrite,
                              std::string_view Key) {
    FileJob job(InFile, OutFile, Overwrite, kLargestPlainLength);
    if (!job.Ready()) {
        return false;
    }
    UseKey(Key);
    const std::uint64_t plainLength = job.length;
    std::FILE* const in = job.in.get();
    ReplacementFile& out = *job.out;

    const std::uint64_t frameLength = FramedLength(plainLength);
    const FrameHead head = MakeFrameHead(static_cast<std::uint32_t>(plainLength));
    std::vector<std::uint8_t> chunk(
        static_cast<std::size_t>(std::min<std::uint64_t>(kChunkSize, frameLength)));
    ProgressSteps steps(frameLength, Progress);
    CbcChain chain;
    std::uint64_t plainLeft = plainLength;
    for (std::uint64_t position = 0; position < frameLength;) {
        // The frame bytes [position, position + length): head, plaintext, zero fill.
        const auto length =
            static_cast<std::size_t>(std::min<std::uint64_t>(chunk.size(), frameLength - position));
        std::size_t filled = 0;
        if (position == 0) {
            std::memcpy(chunk.data(), head.data(), head.size());
            filled = head.size();
        }
        const auto plain = static_cast<std::size_t>(std::min<std::uint64_t>(length - filled, plainLeft));
        if (!ReadExactly(in, chunk.data() + filled, plain)) {
            return false;
        }
        plainLeft -= plain;
        filled += plain;
        std::memset(chunk.data() + filled, 0, length - filled);

        RunBlocks(position, position + length, steps, [&](std::uint64_t offset, std::size_t count) {
            engine_.EncryptCbc(chunk.data() + (offset - position), count, chain);
        });
        if (!out.Write(chunk.data(), length)) {
            return false;
        }
        position += length;
    }
    steps.Close();
    return out.Commit();
}

bool clsBlowfish::DecryptFile(const std::string& InFile, const std::string& OutFile, bool Overwrite,
                              std::string_view Key) {
    FileJob job(InFile, OutFile, Overwrite, kLargestFrameLength);
    if (!job.Ready()) {
        return false;
    }
    UseKey(Key);
    std::FILE* const in = job.in.get();
    ReplacementFile& out = *job.out;

    const std::uint64_t length = job.length;
    const std::uint64_t wholeBlocksEnd = length / kBlockSize * kBlockSize;
    std::vector<std::uint8_t> chunk(static_cast<std::size_t>(std::min<std::uint64_t>(kChunkSize, length)));
    ProgressSteps steps(length, Progress);
    CbcChain chain;
    // What is written: the plaintext inside a sound frame, otherwise everything as it came out.
    bool sound = false;
    std::uint64_t keptBegin = 0;
    std::uint64_t keptEnd = length;
    for (std::uint64_t position = 0; position < length;) {
        const auto count = static_cast<std::size_t>(std::min<std::uint64_t>(chunk.size(), length - position));
        if (!ReadExactly(in, chunk.data(), count)) {
            return false;
        }
        const std::uint64_t blocksEnd = std::min(position + count, wholeBlocksEnd);
        RunBlocks(position, std::max(position, blocksEnd), steps,
                  [&](std::uint64_t offset, std::size_t blocks) {
                      engine_.DecryptCbc(chunk.data() + (offset - position), blocks, chain);
                  });
        if (position == 0 && length % kBlockSize == 0 && length > kBlockSize) {
            const auto descriptor =
                static_cast<std::int32_t>(ReadLittleEndianWord(chunk.data() + kSizeDescriptorOffset));
            if (IsSoundDescriptor(length, descriptor)) {
                sound = true;
                keptBegin = kFrameHeadSize;
                keptEnd = kFrameHeadSize + static_cast<std::uint64_t>(descriptor);
            }
        }
        const std::uint64_t from = std::max(position, keptBegin);
        const std::uint64_t to = std::min(position + count, keptEnd);
        if (from < to && !out.Write(chunk.data() + (from - position), static_cast<std::size_t>(to - from))) {
            return false;
        }
        position += count;
    }
    if (sound) {
        steps.Close();
    }
    return out.Commit();
}
