#include "app/consoleoutput.h"

#include <QIODevice>

#ifdef Q_OS_WIN
#include <QFile>
#include <QStringDecoder>

#include <algorithm>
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

} // namespace

ConsoleOutput::ConsoleOutput(FILE* stream) {
    if (HANDLE console = consoleOf(stream)) {
        std::fflush(stream); // what went out through the C library first stays first
        m_device = std::make_unique<ConsoleDevice>(console);
    } else {
        // As QTextStream(stream) would: the bytes go through the C library's stream.
        auto file = std::make_unique<QFile>();
        file->open(stream, QIODevice::WriteOnly);
        m_device = std::move(file);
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
