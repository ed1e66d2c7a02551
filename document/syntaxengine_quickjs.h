#pragma once

#include <stddef.h> // NOLINT(modernize-deprecated-headers): also included from C

#ifdef __cplusplus
extern "C" {
#endif

// Parses text (UTF-8, length bytes) with QuickJS as the body of a function, without running any
// of it. 1 when it parses. Otherwise 0, with the line of the first error (the text's first line
// being 1; past the text's last line when the error is found only at its end) and QuickJS's
// message, cut to fit messageSize bytes and always terminated.
int orvandelQuickJsParseBody(const char* text, size_t length, int* line, char* message,
                             size_t messageSize);

#ifdef __cplusplus
}
#endif
