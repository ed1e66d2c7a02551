#pragma once

#include <QString>

namespace orv {

// The program's texts are UTF-8 literals; this makes them QStrings.
inline QString u8(const char* s) {
    return QString::fromUtf8(s);
}

} // namespace orv
