#include "app/consoleoutput.h"

#include <QIODevice>

#ifdef Q_OS_WIN
#include <QByteArray>
#include <QStringDecoder>

#include <algorithm>
#include <cstdio>
#include <io.h>
#include <windows.h>
#endif

namespace orv {

#ifdef Q_OS_WIN
namespace {

// The stream's console, or null when it is redirected to a file or a pipe (or there is none).
HANDLE consoleOf(FILE* stream) {
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    if (handle == INVALID_HANDLE_VALUE || !GetConsoleMode(handle, &mode))
        return nullptr;
    return handle;
}

// Takes the UTF-8 a QTextStream writes and hands it to the console as UTF-16.
class ConsoleDevice final : public QIODevice {
public:
    explicit ConsoleDevice(HANDLE console) : m_console(console) {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }

    qint64 writeData(const char* data, qint64 size) override {
        // A character cut between two writes waits in the decoder for its other bytes.
        const QString text = m_decoder.decode(QByteArrayView(data, size));
        const auto* next = reinterpret_cast<const wchar_t*>(text.utf16());
        qsizetype left = text.size();
        while (left > 0) {
            DWORD written = 0;
            const auto chunk = DWORD(std::min<qsizetype>(left, 16384));
            if (!WriteConsoleW(m_console, next, chunk, &written, nullptr) || written == 0)
                return -1;
            next += written;
            left -= written;
        }
        return size;
    }

private:
    HANDLE m_console;
    QStringDecoder m_decoder{QStringDecoder::Utf8};
};

// A file or a pipe, through the C library's stream in text mode, which writes every "\n" as
// "\r\n": a "\r\n" the program writes itself (a CSV's line end) is handed over as "\n", so it
// is written once as "\r\n", not as "\r\r\n".
class TextModeDevice final : public QIODevice {
public:
    explicit TextModeDevice(FILE* stream) : m_stream(stream) {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    ~TextModeDevice() override {
        if (m_pendingCr)
            std::fputc('\r', m_stream);
        std::fflush(m_stream);
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }

    qint64 writeData(const char* data, qint64 size) override {
        QByteArray out;
        out.reserve(size + 1);
        for (qint64 i = 0; i < size; ++i) {
            // A '\r' waits for the next byte, which may come with the next write.
            if (m_pendingCr && data[i] != '\n')
                out += '\r';
            m_pendingCr = data[i] == '\r';
            if (!m_pendingCr)
                out += data[i];
        }
        if (!out.isEmpty() &&
            std::fwrite(out.constData(), 1, size_t(out.size()), m_stream) != size_t(out.size()))
            return -1;
        std::fflush(m_stream);
        return size;
    }

private:
    FILE* m_stream;
    bool m_pendingCr = false;
};

} // namespace

ConsoleOutput::ConsoleOutput(FILE* stream) {
    if (HANDLE console = consoleOf(stream)) {
        std::fflush(stream); // what went out through the C library first stays first
        m_device = std::make_unique<ConsoleDevice>(console);
    } else {
        m_device = std::make_unique<TextModeDevice>(stream);
    }
    m_stream.setDevice(m_device.get());
}
#else
ConsoleOutput::ConsoleOutput(FILE* stream) : m_stream(stream) {}
#endif

ConsoleOutput::~ConsoleOutput() {
    m_stream.flush();
}

} // namespace orv
