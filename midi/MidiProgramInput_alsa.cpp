// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// MIDI input through the ALSA sequencer: every MIDI device the kernel knows (USB MIDI
// foot controllers included) and every program with a MIDI output shows up there as a
// port, and a subscription to one port brings its events to this program's own port.
#include "midi/MidiProgramInput.h"

#include <QSocketNotifier>

#include <alsa/asoundlib.h>

#include <vector>

namespace hpm {

namespace {

constexpr unsigned kReadable = SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ;

// A client of the sequencer; the system's answer when there is none.
snd_seq_t* OpenClient(int mode, QString* why) {
    snd_seq_t* seq = nullptr;
    const int r = snd_seq_open(&seq, "default", mode, SND_SEQ_NONBLOCK);
    if (r < 0) {
        if (why)
            *why = MidiProgramInput::tr("MIDI (the ALSA sequencer) is not available here: %1")
                       .arg(QString::fromLocal8Bit(snd_strerror(r)));
        return nullptr;
    }
    return seq;
}

QString PortName(snd_seq_t* seq, const snd_seq_addr_t& addr) {
    snd_seq_client_info_t* client = nullptr;
    snd_seq_port_info_t* port = nullptr;
    snd_seq_client_info_alloca(&client);
    snd_seq_port_info_alloca(&port);
    if (snd_seq_get_any_client_info(seq, addr.client, client) < 0 ||
        snd_seq_get_any_port_info(seq, addr.client, addr.port, port) < 0)
        return QStringLiteral("%1:%2").arg(addr.client).arg(addr.port);
    return QStringLiteral("%1: %2").arg(QString::fromUtf8(snd_seq_client_info_get_name(client)),
                                        QString::fromUtf8(snd_seq_port_info_get_name(port)));
}

} // namespace

struct MidiProgramInput::System {
    snd_seq_t* seq = nullptr;
    snd_seq_addr_t source{};
    std::vector<std::unique_ptr<QSocketNotifier>> notifiers;

    ~System() {
        notifiers.clear(); // before the descriptors they watch are closed
        if (seq) snd_seq_close(seq);
    }
};

MidiProgramInput::MidiProgramInput(QObject* parent) : QObject(parent) {}

MidiProgramInput::~MidiProgramInput() = default;

bool MidiProgramInput::available(QString* why) {
    snd_seq_t* seq = OpenClient(SND_SEQ_OPEN_INPUT, why);
    if (seq) snd_seq_close(seq);
    return seq != nullptr;
}

QList<MidiSource> MidiProgramInput::sources() {
    QList<MidiSource> found;
    snd_seq_t* seq = OpenClient(SND_SEQ_OPEN_INPUT, nullptr);
    if (!seq) return found;
    snd_seq_client_info_t* client = nullptr;
    snd_seq_port_info_t* port = nullptr;
    snd_seq_client_info_alloca(&client);
    snd_seq_port_info_alloca(&port);
    snd_seq_client_info_set_client(client, -1);
    while (snd_seq_query_next_client(seq, client) >= 0) {
        const int id = snd_seq_client_info_get_client(client);
        if (id == SND_SEQ_CLIENT_SYSTEM) continue; // its ports announce, they play nothing
        snd_seq_port_info_set_client(port, id);
        snd_seq_port_info_set_port(port, -1);
        while (snd_seq_query_next_port(seq, port) >= 0) {
            const unsigned caps = snd_seq_port_info_get_capability(port);
            if ((caps & kReadable) != kReadable || (caps & SND_SEQ_PORT_CAP_NO_EXPORT)) continue;
            const snd_seq_addr_t addr{uint8_t(id), uint8_t(snd_seq_port_info_get_port(port))};
            found << MidiSource{QStringLiteral("%1:%2").arg(addr.client).arg(addr.port),
                                PortName(seq, addr)};
        }
    }
    snd_seq_close(seq);
    return found;
}

bool MidiProgramInput::open(const QString& source) {
    close();
    auto system = std::make_unique<System>();
    system->seq = OpenClient(SND_SEQ_OPEN_INPUT, &error_);
    if (!system->seq) return false;
    snd_seq_t* seq = system->seq;
    snd_seq_set_client_name(seq, "Harlowe Preamp Manager");
    const int port = snd_seq_create_simple_port(
        seq, "Program Change in", SND_SEQ_PORT_CAP_WRITE | SND_SEQ_PORT_CAP_SUBS_WRITE,
        SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
    if (port < 0) {
        error_ = tr("MIDI input could not be set up: %1")
                     .arg(QString::fromLocal8Bit(snd_strerror(port)));
        return false;
    }
    // A name alone ("VirMIDI 0-0") means that client's first port, as the ALSA tools read it.
    if (snd_seq_parse_address(seq, &system->source, source.toUtf8().constData()) < 0) {
        error_ = tr("There is no MIDI source \"%1\".").arg(source);
        return false;
    }
    const int r = snd_seq_connect_from(seq, port, system->source.client, system->source.port);
    if (r < 0) {
        error_ = tr("MIDI source \"%1\" cannot be heard: %2")
                     .arg(source, QString::fromLocal8Bit(snd_strerror(r)));
        return false;
    }
    // The system's announcements tell when the source goes away.
    snd_seq_connect_from(seq, port, SND_SEQ_CLIENT_SYSTEM, SND_SEQ_PORT_SYSTEM_ANNOUNCE);
    const int count = snd_seq_poll_descriptors_count(seq, POLLIN);
    std::vector<pollfd> fds(size_t(std::max(count, 0)));
    snd_seq_poll_descriptors(seq, fds.data(), unsigned(fds.size()), POLLIN);
    for (const pollfd& fd : fds) {
        auto notifier = std::make_unique<QSocketNotifier>(fd.fd, QSocketNotifier::Read);
        connect(notifier.get(), &QSocketNotifier::activated, this, &MidiProgramInput::readEvents);
        system->notifiers.push_back(std::move(notifier));
    }
    sourceName_ = PortName(seq, system->source);
    system_ = std::move(system);
    error_.clear();
    return true;
}

void MidiProgramInput::close() {
    system_.reset();
    sourceName_.clear();
}

bool MidiProgramInput::isOpen() const {
    return system_ != nullptr;
}

void MidiProgramInput::readEvents() {
    if (!system_) return;
    const snd_seq_addr_t source = system_->source;
    bool lost = false;
    for (;;) {
        snd_seq_event_t* event = nullptr;
        const int r = snd_seq_event_input(system_->seq, &event);
        if (r == -ENOSPC) continue; // events were dropped while we were busy; read on
        if (r < 0 || !event) break; // -EAGAIN: nothing more for now
        switch (event->type) {
        case SND_SEQ_EVENT_PGMCHANGE:
            emit programChange(event->data.control.channel + 1, event->data.control.value);
            break;
        case SND_SEQ_EVENT_PORT_EXIT:
            lost = lost || (event->data.addr.client == source.client &&
                            event->data.addr.port == source.port);
            break;
        case SND_SEQ_EVENT_CLIENT_EXIT:
            lost = lost || event->data.addr.client == source.client;
            break;
        default:
            break;
        }
        if (!system_) return; // a receiver closed the input
    }
    if (lost) {
        close();
        emit sourceLost();
    }
}

} // namespace hpm
