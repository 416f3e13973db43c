// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/CliWords.h"

#include <vector>

namespace hpm::cli {

// Works on the local 8-bit bytes of the translated text. A piece is appended as it is, and a "%"
// not followed by a digit 1 to 9 is copied.
std::string Fill(const QString& text, std::initializer_list<std::string> pieces) {
    const std::string in = text.toLocal8Bit().toStdString();
    const std::vector<std::string> args(pieces);
    std::string out;
    out.reserve(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        const char c = in[i];
        // Only one digit counts: with the one piece "a", "%1%2" gives "a%2" (n = 1 is not below 1,
        // so "%" and "2" are copied) and "%10" gives "a0".
        if (c == '%' && i + 1 < in.size() && in[i + 1] >= '1' && in[i + 1] <= '9') {
            const size_t n = size_t(in[i + 1] - '1');
            if (n < args.size()) {
                out += args[n];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace hpm::cli
