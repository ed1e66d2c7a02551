#pragma once

#include <QStringView>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace orv {

// The first position at or after from that holds one of the characters a, b, c or d (repeat a
// character to look for fewer), or the text's size when none follows. Eight characters (sixteen
// for characters from 1 to 254) are compared at a time where the processor allows (every x86-64
// one does), so the search costs little more than reading the text.
inline qsizetype findAny(QStringView text, qsizetype from, char16_t a, char16_t b, char16_t c,
                         char16_t d) {
    const char16_t* chars = text.utf16();
    const qsizetype size = text.size();
    qsizetype i = from < 0 ? 0 : from;
#ifdef __SSE2__
    // Characters from 1 to 254 are looked for sixteen at a time, as bytes: packing makes any
    // character above 255 a 0 or a 255, which none of them is.
    const auto isByte = [](char16_t k) { return k >= 1 && k <= 254; };
    if (isByte(a) && isByte(b) && isByte(c) && isByte(d)) {
        const __m128i byteA = _mm_set1_epi8(char(a));
        const __m128i byteB = _mm_set1_epi8(char(b));
        const __m128i byteC = _mm_set1_epi8(char(c));
        const __m128i byteD = _mm_set1_epi8(char(d));
        for (; i + 16 <= size; i += 16) {
            const __m128i sixteen =
                _mm_packus_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(chars + i)),
                                 _mm_loadu_si128(reinterpret_cast<const __m128i*>(chars + i + 8)));
            const __m128i hit = _mm_or_si128(
                _mm_or_si128(_mm_cmpeq_epi8(sixteen, byteA), _mm_cmpeq_epi8(sixteen, byteB)),
                _mm_or_si128(_mm_cmpeq_epi8(sixteen, byteC), _mm_cmpeq_epi8(sixteen, byteD)));
            if (const int mask = _mm_movemask_epi8(hit))
                return i + __builtin_ctz(unsigned(mask));
        }
    }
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
