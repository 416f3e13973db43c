// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How the main window's own controls look on the wood and the plate: the cream ink of
// the notices, the cream buttons, and fonts shrunk to fit the fixed boxes of the artwork.
#include <QColor>
#include <QFont>
#include <QStringList>

class QWidget;

namespace hpm::mainwindow {

// Light text on the dark wood.
inline const QColor kNoticeInk(246, 238, 222);

// The window's buttons: cream with a dark brown edge, at home on the wood and the plate.
QString buttonStyleSheet();

// Light text on the wood needs a soft dark halo to stay readable on the light grain.
void liftOffWood(QWidget* widget);

// The largest pixel size, up to `pixels`, at which every text fits `width`.
QFont fittingFont(QFont font, int pixels, int width, const QStringList& texts);

} // namespace hpm::mainwindow
