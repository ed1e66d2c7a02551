#pragma once

#include <QStringView>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace orv {

// The first position at or after from that holds one of the characters a, b, c or d (repeat a
// character to look for fewer), or the text's size when none follows. Eight characters are
// compared at a time where the processor allows (every x86-64 one does), so the search costs
// little more than reading the text.
inline qsizetype findAny(QStringView text, qsizetype from, char16_t a, char16_t b, char16_t c,
                         char16_t d) {
    const char16_t* chars = text.utf16();
    const qsizetype size = text.size();
    qsizetype i = from < 0 ? 0 : from;
#ifdef __SSE2__
    const __m128i wantA = _mm_set1_epi16(short(a));
    const __m128i wantB = _mm_set1_epi16(short(b));
    const __m128i wantC = _mm_set1_epi16(short(c));
    const __m128i wantD = _mm_set1_epi16(short(d));
    for (; i + 8 <= size; i += 8) {
        const __m128i eight = _mm_loadu_si128(reinterpret_cast<const __m128i*>(chars + i));
        const __m128i hit = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi16(eight, wantA), _mm_cmpeq_epi16(eight, wantB)),
            _mm_or_si128(_mm_cmpeq_epi16(eight, wantC), _mm_cmpeq_epi16(eight, wantD)));
        if (const int mask = _mm_movemask_epi8(hit))
            return i + __builtin_ctz(unsigned(mask)) / 2;
    }
#endif
    for (; i < size; ++i)
        if (chars[i] == a || chars[i] == b || chars[i] == c || chars[i] == d)
            return i;
    return size;
}

} // namespace orv
