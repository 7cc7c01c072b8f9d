#pragma once

#include <cstddef>
#include <cstdint>

namespace sitesim {

// SplitMix64: small, fast and the same on every platform, so a seed always gives the same site.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}

    // Scrambles a number so that nearby seeds start far apart in the sequence.
    static std::uint64_t Mix(std::uint64_t z) {
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    std::uint64_t Next() { return Mix(state_ += 0x9E3779B97F4A7C15ull); }

    // A number in [0, n); n must be above 0.
    std::uint64_t Below(std::uint64_t n) { return Next() % n; }

    bool Chance(unsigned percent) { return Below(100) < percent; }

    template <typename T, std::size_t N> const T& Pick(const T (&items)[N]) { return items[Below(N)]; }

private:
    std::uint64_t state_;
};

} // namespace sitesim
