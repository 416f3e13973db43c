// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/ReadBack.h"

#include "session/PreampSession.h"

namespace hpm {

void ReadBackSettings(PreampSession& session) {
    std::string text;
    for (const std::string& line : ReadBackCommands(session.preampOptions)) {
        if (!text.empty()) text += '\n';
        text += line;
    }
    session.transmit(text);
}

} // namespace hpm
