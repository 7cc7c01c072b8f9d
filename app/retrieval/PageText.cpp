#include "retrieval/PageText.h"

#include "retrieval/MessageText.h"
#include "retrieval/RetrievalTexts.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string.h> // memrchr

namespace tolvam::PageText {

using namespace RetrievalTexts;

namespace {

// How often a byte turns up in an HTML page, roughly (upper case or not): the searches look for the
// needle's least common byte with memchr and compare the needle only where it could stand, so that a
// marker made of common letters and tags does not stop at every tag. The slash closes every end tag and
// splits every address and date: about as common as the middle letters, so "</FONT>" is looked for by
// its F, not at every end tag.
constexpr std::array<unsigned char, 256> MakeCommonness() {
    std::array<unsigned char, 256> table{};
    for (auto& value : table)
        value = 1;
    const char lettersByUse[] = "ZQXJKVBPYGFWMUCLDRHSNIOATE"; // least to most used in English
    for (int rank = 0; lettersByUse[rank]; ++rank) {
        table[static_cast<unsigned char>(lettersByUse[rank])] = static_cast<unsigned char>(21 + rank);
        table[static_cast<unsigned char>(lettersByUse[rank] | 0x20)] = static_cast<unsigned char>(21 + rank);
    }
    for (int c = '0'; c <= '9'; ++c)
        table[c] = 20;
    table['\r'] = table['\n'] = 15;
    table['/'] = 40;
    table['='] = 25;
    table[' '] = table['<'] = table['>'] = table['"'] = 50;
    return table;
}
constexpr std::array<unsigned char, 256> kCommonness = MakeCommonness();

// Whether the needle stands at `at`, where its rarest byte was found: a needle of one byte does; for a
// longer one its ends are checked first, which settles most places.
inline bool Matches(const char* at, QByteArrayView what) {
    const char* const needle = what.data();
    const std::size_t size = static_cast<std::size_t>(what.size());
    return size == 1 ||
           (at[0] == needle[0] && at[size - 1] == needle[size - 1] && std::memcmp(at, needle, size) == 0);
}

TextResult<qsizetype> At(qsizetype position) {
    return {position, TextFault()};
}

TextResult<QByteArrayView> Cut(QByteArrayView cut) {
    return {cut, TextFault()};
}

template <typename T> TextResult<T> Fault(const UiText& pattern, qsizetype number) {
    return {T(), TextFault{&pattern, number}};
}

} // namespace

Needle::Needle(QByteArrayView text) : text_(text), pivot_(0) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    for (std::size_t i = 1; i < static_cast<std::size_t>(text.size()); ++i)
        if (kCommonness[bytes[i]] < kCommonness[bytes[pivot_]])
            pivot_ = i;
}

QString TextFault::Message() const {
    QString text;
    AppendMessageTo(text);
    return text;
}

void TextFault::AppendMessageTo(QString& text) const {
    if (!pattern)
        return;
    const QString words = pattern->Text();
    text.reserve(text.size() + words.size() + NumberText::kMostCharacters);
    AppendWithNumber(text, words, number);
}

TextResult<qsizetype> Find(qsizetype start, QByteArrayView text, const Needle& needle) {
    const QByteArrayView what = needle.Text();
    if (start < 1)
        return Fault<qsizetype>(kFindStart, start);
    if (start > text.size())
        return At(0);
    if (what.isEmpty())
        return At(start);
    if (what.size() > text.size() - (start - 1))
        return At(0);
    const std::size_t pivot = needle.Pivot();
    const char key = what.data()[pivot];
    const char* const base = text.data();
    const char* const lastStart = base + (text.size() - what.size());
    for (const char* at = base + (start - 1); at <= lastStart; ++at) {
        const auto* hit = static_cast<const char*>(
            std::memchr(at + pivot, key, static_cast<std::size_t>(lastStart - at) + 1));
        if (!hit)
            return At(0);
        at = hit - pivot;
        if (Matches(at, what))
            return At((at - base) + 1);
    }
    return At(0);
}

TextResult<qsizetype> FindBack(QByteArrayView text, const Needle& needle, qsizetype start) {
    const QByteArrayView what = needle.Text();
    if (start == 0 || start < -1)
        return Fault<qsizetype>(kFindBackStart, start);
    if (start == -1)
        start = text.size();
    if (start > text.size())
        return At(0);
    if (what.isEmpty())
        return At(start);
    const std::size_t pivot = needle.Pivot();
    const char key = what.data()[pivot];
    const char* const base = text.data();
    // The last byte index at which an occurrence may begin and still end within the first `start` bytes.
    for (qsizetype last = start - what.size(); last >= 0;) {
        const auto* hit =
            static_cast<const char*>(memrchr(base + pivot, key, static_cast<std::size_t>(last) + 1));
        if (!hit)
            return At(0);
        const char* at = hit - pivot;
        if (Matches(at, what))
            return At((at - base) + 1);
        last = (at - base) - 1;
    }
    return At(0);
}

TextResult<QByteArrayView> Mid(QByteArrayView text, qsizetype start, qsizetype count) {
    if (start < 1)
        return Fault<QByteArrayView>(kMidStart, start);
    if (count < 0)
        return Fault<QByteArrayView>(kMidCount, count);
    if (start > text.size())
        return Cut(QByteArrayView());
    return Cut(text.sliced(start - 1, std::min(count, text.size() - (start - 1))));
}

TextResult<QByteArrayView> Left(QByteArrayView text, qsizetype count) {
    if (count < 0)
        return Fault<QByteArrayView>(kLeftCount, count);
    return Cut(text.first(std::min(count, text.size())));
}

QByteArrayView Trim(QByteArrayView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == ' ')
        ++begin;
    while (end > begin && text[end - 1] == ' ')
        --end;
    return text.sliced(begin, end - begin);
}

TextResult<QByteArrayView> Trim(const TextResult<QByteArrayView>& cut) {
    return {cut.fault ? cut.value : Trim(cut.value), cut.fault};
}

QByteArray RemoveAll(const QByteArray& text, QByteArrayView what) {
    if (what.isEmpty() || !text.contains(what))
        return text;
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
    const char* in = text.data();
    char* out = upper.data();
    // Eight bytes at a time: a byte is a lower-case ASCII letter when its low seven bits lie in
    // 'a'..'z' and its top bit is clear; such a byte loses 0x20. The copy is one pass over the page.
    constexpr std::uint64_t kOnes = 0x0101010101010101ull;
    constexpr std::uint64_t kTops = 0x8080808080808080ull;
    const qsizetype whole = text.size() & ~qsizetype(7);
    for (qsizetype i = 0; i < whole; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, in + i, sizeof word);
        const std::uint64_t low = word & ~kTops;
        const std::uint64_t fromA = low + (0x80 - 'a') * kOnes;
        const std::uint64_t pastZ = low + (0x80 - 'z' - 1) * kOnes;
        const std::uint64_t lower = fromA & ~pastZ & ~word & kTops;
        word ^= lower >> 2;
        std::memcpy(out + i, &word, sizeof word);
    }
    for (qsizetype i = whole; i < text.size(); ++i) {
        const char c = in[i];
        out[i] = c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
    }
    return upper;
}

} // namespace tolvam::PageText
