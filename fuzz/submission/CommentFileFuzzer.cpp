// Fuzz target: the comment list file's reading rule on arbitrary bytes. Besides the sanitizers' own
// checks it asserts that the list read never holds more comments than the last line has "~" plus one,
// and that writing the list and reading it back gives the same list.
#include "submission/CommentFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray content(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList comments = tolvam::ParseCommentList(content);
    if (comments.size() > content.count('~') + 1)
        std::abort();
    if (tolvam::ParseCommentList(tolvam::CommentListBytes(comments)) != comments)
        std::abort();
    return 0;
}
