// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "link/Win32SerialSeam.h"

#include "common/logging/Logging.h"
#include "link/ComPorts.h"

#include <QMetaObject>
#include <chrono>

#include <windows.h>

namespace hpm {

namespace {

// How long a read waits for a first byte before the thread looks for bytes to write: the
// most a write waits, and the idle thread's pace. Short while lines come and go (each
// reply is followed at once by the next line); longer once the port has been quiet for a
// while (a device that does not answer the scan, a connected preamp between requests),
// where each wake-up costs (under Wine, a trip to its server) and a write that waits a
// little is not felt.
constexpr DWORD kReadWaitMs = 5;
constexpr DWORD kQuietReadWaitMs = 40;
constexpr ULONGLONG kQuietAfterMs = 250;
constexpr DWORD kWriteWaitMs = 500;
// How long the thread waits, after bytes arrived, for the line that answers them.
constexpr int kReplyWaitMs = 3;

// Wine reports no bytes written for a write to a pseudo-terminal whose bytes do arrive;
// on Windows, no bytes written means the write timed out.
bool UnderWine() {
    static const bool wine = [] {
        const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
        return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
    }();
    return wine;
}

QString SystemMessage(DWORD code) {
    wchar_t* text = nullptr;
    const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                       FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    QString message =
        n ? QString::fromWCharArray(text, int(n)).trimmed() : QStringLiteral("error %1").arg(code);
    if (text) LocalFree(text);
    return message;
}

// 115200 baud, 8 data bits, no parity, one stop bit, no flow control.
bool SetLine(HANDLE h) {
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    if (!GetCommState(h, &dcb)) return false;
    dcb.BaudRate = CBR_115200;
    dcb.ByteSize = 8;
    dcb.Parity = NOPARITY;
    dcb.StopBits = ONESTOPBIT;
    dcb.fBinary = TRUE;
    dcb.fParity = FALSE;
    dcb.fOutxCtsFlow = FALSE;
    dcb.fOutxDsrFlow = FALSE;
    dcb.fDsrSensitivity = FALSE;
    dcb.fDtrControl = DTR_CONTROL_ENABLE;
    dcb.fRtsControl = RTS_CONTROL_ENABLE;
    dcb.fOutX = FALSE;
    dcb.fInX = FALSE;
    dcb.fNull = FALSE;
    dcb.fAbortOnError = FALSE;
    return SetCommState(h, &dcb) != 0;
}

bool SetTimeouts(HANDLE h, DWORD readWaitMs) {
    // A read returns at once with what has arrived, or with the first bytes to arrive
    // within readWaitMs, or with none.
    COMMTIMEOUTS t{};
    t.ReadIntervalTimeout = MAXDWORD;
    t.ReadTotalTimeoutMultiplier = MAXDWORD;
    t.ReadTotalTimeoutConstant = readWaitMs;
    t.WriteTotalTimeoutMultiplier = 0;
    t.WriteTotalTimeoutConstant = kWriteWaitMs;
    return SetCommTimeouts(h, &t) != 0;
}

} // namespace

QStringList SystemComPorts() {
    QStringList ports;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, KEY_READ, &key) !=
        ERROR_SUCCESS)
        return ports;
    for (DWORD i = 0;; ++i) {
        wchar_t name[256];
        DWORD nameLength = 256;
        wchar_t data[256];
        DWORD dataBytes = sizeof data - sizeof(wchar_t);
        DWORD type = 0;
        const LONG r = RegEnumValueW(key, i, name, &nameLength, nullptr, &type,
                                     reinterpret_cast<BYTE*>(data), &dataBytes);
        if (r == ERROR_NO_MORE_ITEMS) break;
        if (r != ERROR_SUCCESS || type != REG_SZ) continue;
        data[dataBytes / sizeof(wchar_t)] = L'\0';
        ports << QString::fromWCharArray(data);
    }
    RegCloseKey(key);
    return ports;
}

Win32SerialSeam::Win32SerialSeam(QStringList namedPorts, bool scanSystem, QObject* parent)
    : SerialPortSeam(parent), named_(std::move(namedPorts)), scanSystem_(scanSystem) {}

QStringList Win32SerialSeam::devices() const {
    return ComPortList(named_, scanSystem_ ? SystemComPorts() : QStringList());
}

Win32SerialSeam::~Win32SerialSeam() {
    close();
}

const QStringList* Win32SerialSeam::listFor(int portNumber) {
    // Reading the device map costs microseconds; it is read as the scan's rounds need it.
    return round_.listFor(portNumber, [this] { return devices(); });
}

bool Win32SerialSeam::open(int portNumber) {
    close();
    if (portNumber < 1) return false;
    const QStringList* list = listFor(portNumber);
    if (!list || portNumber > list->size()) return false;
    const QString name = list->at(portNumber - 1);
    const std::wstring path = ComPortPath(name).toStdWString();
    HANDLE h = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD code = GetLastError();
        // Windows gives a port to one program at a time: another one has it.
        if (code == ERROR_ACCESS_DENIED || code == ERROR_SHARING_VIOLATION) {
            if (!busy_.contains(name)) busy_ << name;
        }
        qCDebug(lcLink) << "cannot open" << name << SystemMessage(code);
        return false;
    }
    busy_.removeAll(name);
    // A USB serial device takes no line settings; a pseudo-terminal under Wine may refuse
    // them. Either way the bytes go through, so a refusal is noted and not fatal.
    if (!SetLine(h))
        qCDebug(lcLink) << name << "keeps its line settings:" << SystemMessage(GetLastError());
    if (!SetTimeouts(h, kReadWaitMs)) {
        qCWarning(lcLink) << "cannot set the timeouts of" << name << SystemMessage(GetLastError());
        CloseHandle(h);
        return false;
    }
    PurgeComm(h, PURGE_RXCLEAR | PURGE_TXCLEAR);
    handle_ = h;
    openName_ = name;
    stop_ = false;
    const unsigned generation = ++generation_;
    io_ = std::thread([this, generation] { run(generation); });
    return true;
}

void Win32SerialSeam::close() {
    if (!handle_) return;
    stop_ = true;
    queued_.notify_one();
    if (io_.joinable()) io_.join(); // a read returns within kQuietReadWaitMs
    CloseHandle(static_cast<HANDLE>(handle_));
    handle_ = nullptr;
    openName_.clear();
    ++generation_; // news of the closed port is stale
    const std::lock_guard lock(mutex_);
    received_.clear();
    outgoing_.clear();
    notified_ = false;
}

bool Win32SerialSeam::isOpen() const {
    return handle_ != nullptr;
}

bool Win32SerialSeam::write(const std::string& data) {
    if (!handle_) return false;
    {
        const std::lock_guard lock(mutex_);
        outgoing_ += data;
    }
    queued_.notify_one();
    return true;
}

std::string Win32SerialSeam::readAll() {
    const std::lock_guard lock(mutex_);
    std::string all;
    all.swap(received_);
    return all;
}

void Win32SerialSeam::run(unsigned generation) {
    const HANDLE h = static_cast<HANDLE>(handle_);
    char buffer[4096];
    ULONGLONG lastTraffic = GetTickCount64(); // opened: the handshake comes next
    bool quiet = false;
    while (!stop_) {
        std::string sending;
        {
            const std::lock_guard lock(mutex_);
            sending.swap(outgoing_);
        }
        const bool nowQuiet = sending.empty() && GetTickCount64() - lastTraffic > kQuietAfterMs;
        if (nowQuiet != quiet && SetTimeouts(h, nowQuiet ? kQuietReadWaitMs : kReadWaitMs))
            quiet = nowQuiet;
        if (!sending.empty()) lastTraffic = GetTickCount64();
        size_t done = 0;
        while (done < sending.size() && !stop_) {
            DWORD written = 0;
            const DWORD wanted = DWORD(sending.size() - done);
            if (!WriteFile(h, sending.data() + done, wanted, &written, nullptr)) {
                qCDebug(lcLink) << "write failed:" << SystemMessage(GetLastError());
                return lost(generation);
            }
            if (written == 0) {
                if (!UnderWine()) {
                    qCDebug(lcLink) << "write timed out";
                    return lost(generation);
                }
                written = wanted;
            }
            done += written;
        }
        DWORD got = 0;
        if (!ReadFile(h, buffer, sizeof buffer, &got, nullptr)) {
            if (stop_) return;
            qCDebug(lcLink) << "read failed:" << SystemMessage(GetLastError());
            return lost(generation);
        }
        if (got == 0) continue;
        lastTraffic = GetTickCount64();
        bool notify = false;
        {
            const std::lock_guard lock(mutex_);
            received_.append(buffer, got);
            notify = !notified_;
            notified_ = true;
        }
        // One notice for however many reads arrive before the window's thread takes them.
        if (notify)
            QMetaObject::invokeMethod(
                this, [this, generation] { arrived(generation); }, Qt::QueuedConnection);
        // A reply is most often answered at once by the next line: wait a moment for it
        // here rather than in a read, which would hold it back for the read's wait.
        std::unique_lock lock(mutex_);
        queued_.wait_for(lock, std::chrono::milliseconds(kReplyWaitMs),
                         [this] { return !outgoing_.empty() || stop_; });
    }
}

void Win32SerialSeam::arrived(unsigned generation) {
    if (generation != generation_) return;
    {
        const std::lock_guard lock(mutex_);
        notified_ = false;
    }
    emit readyRead();
}

void Win32SerialSeam::lost(unsigned generation) {
    // From the port's thread: the window's thread closes the port and tells the link.
    QMetaObject::invokeMethod(
        this,
        [this, generation] {
            if (generation != generation_) return;
            close();
            emit portLost();
        },
        Qt::QueuedConnection);
}

} // namespace hpm
