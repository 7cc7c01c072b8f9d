// Fuzz target: the date reader on arbitrary text. Besides the sanitizers' own checks it asserts that
// whatever it reads is a valid date and time, and that writing it back month first reads the same.
#include "retrieval/DateReader.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto read = tolvam::ReadDate(QByteArrayView(data, static_cast<qsizetype>(size)));
    if (!read)
        return 0;
    if (!read->isValid())
        std::abort();
    const auto again = tolvam::ReadDate(read->toString(QStringLiteral("M/d/yyyy H:mm:ss")).toLatin1());
    if (!again || *again != *read)
        std::abort();
    return 0;
}
