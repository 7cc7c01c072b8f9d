#pragma once

#include "clsBlowfish.h"

namespace tolvam::cipher {

// The block transform and tables behind a clsBlowfish, for checks that need them.
struct EngineAccess {
    static const BlowfishEngine& Of(const clsBlowfish& cipher) { return cipher.engine_; }
};

} // namespace tolvam::cipher
