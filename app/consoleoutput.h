#pragma once

#include <QTextStream>

#include <cstdio>
#include <memory>

class QIODevice;

namespace orv {

// The command line's output or error stream (stdout, stderr) as a text stream. A file or a pipe
// gets UTF-8 bytes, as on every system, with Windows' "\r\n" line ends there (a line the
// program ends with "\r\n" itself, as a CSV's, is not given a second '\r'). A Windows console is
// written in UTF-16 (WriteConsoleW) instead, so Korean reads right whatever its code page (949 on a
// Korean system, or 65001): the console would read UTF-8 bytes in its own code page.
class ConsoleOutput {
public:
    explicit ConsoleOutput(FILE* stream);
    ~ConsoleOutput();
    ConsoleOutput(const ConsoleOutput&) = delete;
    ConsoleOutput& operator=(const ConsoleOutput&) = delete;

    QTextStream& stream() { return m_stream; }

private:
    std::unique_ptr<QIODevice> m_device; // Windows only: the console, or the C stream
    QTextStream m_stream;
};

} // namespace orv
