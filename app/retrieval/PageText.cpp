#include "PageText.h"

#include "RetrievalTexts.h"

#include <cstring>
#include <string.h> // memmem, memrchr

namespace tolvam::PageText {

using namespace RetrievalTexts;

qsizetype Find(qsizetype start, QByteArrayView text, QByteArrayView what) {
    if (start < 1)
        throw TextOperationFailure(kFindStart.arg(start));
    if (start > text.size())
        return 0;
    if (what.isEmpty())
        return start;
    const char* from = text.data() + (start - 1);
    const auto* hit = static_cast<const char*>(
        memmem(from, static_cast<std::size_t>(text.size() - (start - 1)), what.data(), what.size()));
    return hit ? (hit - text.data()) + 1 : 0;
}

qsizetype FindBack(QByteArrayView text, QByteArrayView what, qsizetype start) {
    if (start == 0 || start < -1)
        throw TextOperationFailure(kFindBackStart.arg(start));
    if (start == -1)
        start = text.size();
    if (start > text.size())
        return 0;
    if (what.isEmpty())
        return start;
    // The last byte index at which an occurrence may begin and still end within the first `start` bytes.
    qsizetype last = start - what.size();
    const char first = what.front();
    while (last >= 0) {
        const auto* hit =
            static_cast<const char*>(memrchr(text.data(), first, static_cast<std::size_t>(last + 1)));
        if (!hit)
            return 0;
        const qsizetype at = hit - text.data();
        if (std::memcmp(hit, what.data(), static_cast<std::size_t>(what.size())) == 0)
            return at + 1;
        last = at - 1;
    }
    return 0;
}

QByteArray Mid(QByteArrayView text, qsizetype start, qsizetype count) {
    if (start < 1)
        throw TextOperationFailure(kMidStart.arg(start));
    if (count < 0)
        throw TextOperationFailure(kMidCount.arg(count));
    if (start > text.size())
        return QByteArray();
    return text.sliced(start - 1, std::min(count, text.size() - (start - 1))).toByteArray();
}

QByteArray Left(QByteArrayView text, qsizetype count) {
    if (count < 0)
        throw TextOperationFailure(kLeftCount.arg(count));
    return text.first(std::min(count, text.size())).toByteArray();
}

QByteArray Trim(QByteArrayView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == ' ')
        ++begin;
    while (end > begin && text[end - 1] == ' ')
        --end;
    return text.sliced(begin, end - begin).toByteArray();
}

QByteArray RemoveAll(QByteArrayView text, QByteArrayView what) {
    if (what.isEmpty())
        return text.toByteArray();
    QByteArray kept;
    kept.reserve(text.size());
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = text.indexOf(what, from);
        if (at < 0)
            break;
        kept.append(text.sliced(from, at - from));
        from = at + what.size();
    }
    kept.append(text.sliced(from));
    return kept;
}

QByteArray UpperCase(QByteArrayView text) {
    QByteArray upper(text.size(), Qt::Uninitialized);
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    auto* out = reinterpret_cast<unsigned char*>(upper.data());
    // Branch-free, so that the compiler can do many bytes at a time: the copy is one pass over the page.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const unsigned char c = in[i];
        out[i] = static_cast<unsigned char>(c - (static_cast<unsigned char>(c - 'a') < 26u ? 32 : 0));
    }
    return upper;
}

} // namespace tolvam::PageText
