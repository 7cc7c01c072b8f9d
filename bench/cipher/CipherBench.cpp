// Speed and memory of clsBlowfish against OpenSSL's Blowfish, in one run on the same data:
//   EncryptByte / DecryptByte on 16 MiB against BF_cbc_encrypt over the same frame length, and
//   EncryptFile of a 256 MiB file against `openssl enc -bf-cbc` on that file (wall time and peak
//   memory of each as a whole process).
//
// In-memory figures are process CPU time (so another busy process on the machine does not count),
// medians of interleaved rounds. File figures are wall time and peak resident memory of whole
// processes, the peak as /usr/bin/time reports it (a child's own peak, not its parent's).
//
// Usage: cipher_bench [--dir FOLDER] [--file-mib N] [--rounds N]
//        cipher_bench --encrypt-file IN OUT KEY    (the child process the file figures time)
#include "clsBlowfish.h"

#define OPENSSL_SUPPRESS_DEPRECATED // the low-level Blowfish calls are the yardstick
#include <openssl/blowfish.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <ctime>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using Bytes = std::vector<std::uint8_t>;

// 16 bytes: the key length `openssl enc -bf-cbc` takes.
constexpr char kKey[] = "Tolvamere bench!";
constexpr char kKeyHex[] = "546F6C76616D6572652062656E636821";

Bytes RandomBytes(std::size_t length) {
    std::mt19937_64 random(42);
    Bytes bytes(length);
    for (std::size_t i = 0; i + 8 <= length; i += 8) {
        const std::uint64_t word = random();
        std::memcpy(&bytes[i], &word, 8);
    }
    return bytes;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double CpuSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

template <class Work> double Seconds(Work&& work) {
    const double start = CpuSeconds();
    work();
    return CpuSeconds() - start;
}

void PrintRow(const char* what, double ours, double reference, std::size_t bytes) {
    const double mib = static_cast<double>(bytes) / (1 << 20);
    std::printf("%-20s clsBlowfish %8.2f ms %7.1f MiB/s | OpenSSL %8.2f ms %7.1f MiB/s | speed ratio %.2f\n",
                what, ours * 1e3, mib / ours, reference * 1e3, mib / reference, reference / ours);
}

void BenchmarkBuffers(int rounds) {
    const std::size_t plainLength = std::size_t{16} << 20;
    const Bytes plain = RandomBytes(plainLength);
    const std::size_t frameLength = (plainLength + 12 + 7) / 8 * 8;
    clsBlowfish cipher;
    cipher.SetKey(kKey);
    BF_KEY reference;
    BF_set_key(&reference, static_cast<int>(std::strlen(kKey)), reinterpret_cast<const unsigned char*>(kKey));
    Bytes framedPlain = plain;
    framedPlain.resize(frameLength);
    Bytes referenceOut(frameLength);

    std::vector<double> encrypt, grow, decrypt, referenceEncrypt, referenceFresh, referenceDecrypt;
    Bytes work;
    work.reserve(frameLength);
    for (int round = 0; round < rounds; ++round) {
        // The same buffer every round, with room for the frame, as OpenSSL gets its output buffer.
        work.assign(plain.begin(), plain.end());
        encrypt.push_back(Seconds([&] { cipher.EncryptByte(work); }));
        decrypt.push_back(Seconds([&] { cipher.DecryptByte(work); }));
        if (work != plain) {
            std::fprintf(stderr, "round trip failed\n");
            std::exit(1);
        }
        // A buffer of exactly the plaintext's size, as a caller may hand it over: it must grow
        // into new memory.
        Bytes exact = plain;
        grow.push_back(Seconds([&] { cipher.EncryptByte(exact); }));

        unsigned char iv[8] = {};
        referenceEncrypt.push_back(Seconds([&] {
            BF_cbc_encrypt(framedPlain.data(), referenceOut.data(), static_cast<long>(frameLength),
                           &reference, iv, BF_ENCRYPT);
        }));
        // OpenSSL writing into new memory, as the growing EncryptByte must.
        std::memset(iv, 0, sizeof iv);
        std::unique_ptr<unsigned char[]> fresh(new unsigned char[frameLength]);
        referenceFresh.push_back(Seconds([&] {
            BF_cbc_encrypt(framedPlain.data(), fresh.get(), static_cast<long>(frameLength), &reference, iv,
                           BF_ENCRYPT);
        }));
        std::memset(iv, 0, sizeof iv);
        referenceDecrypt.push_back(Seconds([&] {
            BF_cbc_encrypt(referenceOut.data(), framedPlain.data(), static_cast<long>(frameLength),
                           &reference, iv, BF_DECRYPT);
        }));
    }
    std::printf("16 MiB in memory, CPU time, median of %d rounds (frame of %zu bytes):\n", rounds,
                frameLength);
    PrintRow("encrypt", Median(encrypt), Median(referenceEncrypt), frameLength);
    PrintRow("decrypt", Median(decrypt), Median(referenceDecrypt), frameLength);
    PrintRow("encrypt, new memory", Median(grow), Median(referenceFresh), frameLength);
}

struct ProcessFigures {
    double seconds = 0;
    long peakKiB = 0;
    bool ok = false;
};

// Runs the command under /usr/bin/time, which reports the child's peak resident memory in KiB.
ProcessFigures RunProcess(std::vector<std::string> arguments, const std::string& report) {
    arguments.insert(arguments.begin(), {"/usr/bin/time", "-f", "%M", "-o", report});
    std::vector<char*> argv;
    for (const std::string& a : arguments) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    ProcessFigures figures;
    const auto start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        return figures;
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) {
        return figures;
    }
    figures.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::ifstream(report) >> figures.peakKiB;
    figures.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return figures;
}

void BenchmarkFile(const std::filesystem::path& folder, std::size_t mib, int rounds) {
    std::filesystem::create_directories(folder);
    const std::string input = (folder / "plain.bin").string();
    const std::string ours = (folder / "ours.bin").string();
    const std::string theirs = (folder / "openssl.bin").string();
    const std::string report = (folder / "time.txt").string();
    {
        const Bytes block = RandomBytes(std::size_t{1} << 20);
        std::ofstream out(input, std::ios::binary);
        for (std::size_t i = 0; i < mib; ++i) {
            out.write(reinterpret_cast<const char*>(block.data()),
                      static_cast<std::streamsize>(block.size()));
        }
    }
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<double> ourSeconds, theirSeconds;
    std::vector<double> ourPeak, theirPeak;
    for (int round = 0; round < rounds; ++round) {
        const ProcessFigures a = RunProcess({self, "--encrypt-file", input, ours, kKey}, report);
        const ProcessFigures b =
            RunProcess({"/usr/bin/openssl", "enc", "-bf-cbc", "-provider", "legacy", "-provider", "default",
                        "-K", kKeyHex, "-iv", "0000000000000000", "-in", input, "-out", theirs},
                       report);
        if (!a.ok || !b.ok) {
            std::fprintf(stderr, "file run failed (clsBlowfish %d, openssl %d)\n", a.ok, b.ok);
            std::exit(1);
        }
        ourSeconds.push_back(a.seconds);
        theirSeconds.push_back(b.seconds);
        ourPeak.push_back(static_cast<double>(a.peakKiB));
        theirPeak.push_back(static_cast<double>(b.peakKiB));
    }
    std::printf("EncryptFile of a %zu MiB file, whole processes, median of %d rounds:\n", mib, rounds);
    PrintRow("file", Median(ourSeconds), Median(theirSeconds), mib << 20);
    std::printf("%-20s clsBlowfish %8.1f MiB peak | openssl enc %8.1f MiB peak\n", "memory",
                Median(ourPeak) / 1024, Median(theirPeak) / 1024);
    std::filesystem::remove(input);
    std::filesystem::remove(ours);
    std::filesystem::remove(theirs);
    std::filesystem::remove(report);
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::string(argv[1]) == "--encrypt-file") {
        clsBlowfish cipher;
        return cipher.EncryptFile(argv[2], argv[3], true, argv[4]) ? 0 : 1;
    }
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "cipher-bench";
    std::size_t fileMib = 256;
    int rounds = 5;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--dir") {
            folder = argv[i + 1];
        } else if (option == "--file-mib") {
            fileMib = std::stoul(argv[i + 1]);
        } else if (option == "--rounds") {
            rounds = std::max(1, std::stoi(argv[i + 1]));
        }
    }
    BenchmarkBuffers(rounds);
    BenchmarkFile(folder, fileMib, std::max(1, rounds / 2));
    return 0;
}
