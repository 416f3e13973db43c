// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/StageWindow.h"

#include "app/LevelMeter.h"
#include "common/qt/Announcer.h"
#include "common/qt/ShownNumber.h"
#include "link/SerialLink.h"
#include "midi/MidiProgramInput.h"
#include "session/PreampConnection.h"
#include "session/PreampSession.h"
#include "settings/ProfileSettings.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace hpm {

namespace {

// The smallest letters the song's name is ever given, in pixels: a name longer than this
// allows wraps onto more lines instead.
constexpr int kSmallestPixels = 14;

// The longest a switch's drawing waits for the preamp to take it: below what an eye
// notices after a pedal press.
constexpr int kDrawLaterMs = 40;

bool IsDark(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() < 128;
}

QFont PixelFont(const QFont& base, int pixels, bool bold = false) {
    QFont f = base;
    f.setPixelSize(std::max(8, pixels));
    f.setBold(bold);
    return f;
}

} // namespace

// ---------------------------------------------------------------- FittingLabel

FittingLabel::FittingLabel(int largestPixels, QWidget* parent)
    : QLabel(parent), largest_(largestPixels) {
    // Drawn by paintEvent: the label's own wrapping would ask the layout for the height of
    // the name at the largest size.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize FittingLabel::sizeHint() const {
    return {400, 200};
}

QSize FittingLabel::minimumSizeHint() const {
    return {100, 60};
}

int FittingLabel::fittedPixels() const {
    const QRect room = contentsRect();
    if (text().isEmpty() || room.isEmpty()) return largest_;
    if (fitted_ > 0 && fittedText_ == text() && fittedRoom_ == room.size() && fittedFont_ == font())
        return fitted_;
    fittedText_ = text();
    fittedRoom_ = room.size();
    fittedFont_ = font();
    fitted_ = measure(room);
    return fitted_;
}

int FittingLabel::measure(const QRect& room) const {
    const auto fits = [&](int pixels) {
        QFont f = font();
        f.setPixelSize(pixels);
        const QRect need = QFontMetrics(f).boundingRect(QRect(0, 0, room.width(), 1 << 20),
                                                        Qt::AlignCenter | Qt::TextWordWrap, text());
        return need.width() <= room.width() && need.height() <= room.height();
    };
    // The largest size that fits: a few measurements, whatever the name.
    int lo = kSmallestPixels, hi = std::max(largest_, kSmallestPixels);
    if (fits(hi)) return hi;
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        if (fits(mid))
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

void FittingLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QFont f = font();
    f.setPixelSize(fittedPixels());
    p.setFont(f);
    p.setPen(palette().color(QPalette::WindowText));
    // A name that is still too wide at the smallest size wraps anywhere rather than
    // being cut.
    const int wrap = f.pixelSize() <= kSmallestPixels ? Qt::TextWrapAnywhere : Qt::TextWordWrap;
    p.drawText(contentsRect(), Qt::AlignCenter | wrap, text());
}

// ---------------------------------------------------------------- StageWindow

StageWindow::StageWindow(PreampConnection& connection, SetList list,
                         std::vector<ResolvedSong> songs, QWidget* parent)
    : QWidget(parent, Qt::Window), connection_(connection) {
    setObjectName(QStringLiteral("StageWindow"));
    stage_ = new SetListStage(connection.session(), std::move(list), std::move(songs), this);
    setWindowTitle(tr("On Stage: %1").arg(stage_->list().name));
    setFocusPolicy(Qt::StrongFocus);
    ask_ = [this](const QString& title, const QString& text) {
        return QMessageBox::question(this, title, text) == QMessageBox::Yes;
    };
    setUpMidi();
    build();
    applyLook();
    followPreamp();
    followStage();

    // A preamp that is connected and read already is switched at once.
    const PreampSession& session = connection.session();
    if (connection.link().connected() && session.profiles[1] && !session.readBackPending &&
        session.modelImage != 0)
        stage_->preampReady();
    else if (connection.link().connected())
        stage_->preampFound();
    showSong();
    showState();
    showMidi();
}

void StageWindow::setUpMidi() {
    midiAsk_ = [this](MidiChoice& choice) {
        MidiChoiceDialog dialog(choice, this);
        if (dialog.exec() != QDialog::Accepted) return false;
        choice = dialog.choice();
        return true;
    };
    midiInput_ = new MidiProgramInput(this);
    connect(midiInput_, &MidiProgramInput::programChange, this, &StageWindow::programChange);
    connect(midiInput_, &MidiProgramInput::sourceLost, this, [this] {
        const QString trouble = tr("%1 went away").arg(midi_.source);
        showMidi(trouble);
        announcer_->say(tr("The MIDI input went away; the keys go on working."));
    });
}

void StageWindow::followPreamp() {
    MessageRouter* r = &connection_.router();
    connect(&connection_, &PreampConnection::established, stage_, &SetListStage::preampFound);
    connect(r, &MessageRouter::readBackFinished, stage_, &SetListStage::preampReady);
    connect(r, &MessageRouter::disconnected, stage_, &SetListStage::connectionLost);
    connect(r, &MessageRouter::statusNumber, this, [this](StatusField field, double value) {
        if (field == StatusField::Battery) setBattery(value);
    });
}

void StageWindow::followStage() {
    // While a switch is on its way the view stays as it was: the new song and its state
    // are shown once the preamp has taken it, a few milliseconds later, or after
    // kDrawLaterMs at the latest. New text lays the window out again, measuring letters this
    // large, and that would hold up the reading of the preamp's replies, and with them the
    // rest of the switch. The screen reader hears the song at once all the same.
    drawLater_ = new QTimer(this);
    drawLater_->setSingleShot(true);
    drawLater_->setInterval(kDrawLaterMs);
    connect(drawLater_, &QTimer::timeout, this, &StageWindow::showSong);
    connect(stage_, &SetListStage::songChanged, this, [this] {
        if (isVisible() && stage_->state() == SetListStage::State::Sending) {
            if (!drawLater_->isActive()) drawLater_->start();
        } else {
            showSong();
        }
        announceSong();
    });
    connect(stage_, &SetListStage::stateChanged, this, [this](SetListStage::State now) {
        if (drawLater_->isActive()) {
            if (now == SetListStage::State::Sending) return;
            drawLater_->stop();
            showSong();
        } else {
            showState();
        }
        if (now == SetListStage::State::Away)
            announcer_->say(tr("The preamp is disconnected. The song is sent again when it "
                               "is back."));
        else if (now == SetListStage::State::Waiting)
            announcer_->say(tr("The preamp is back; reading it."));
    });
}

void StageWindow::announceSong() {
    const ResolvedSong& s = stage_->song(stage_->current());
    QString words =
        tr("Song %1 of %2: %3.").arg(stage_->current() + 1).arg(stage_->count()).arg(s.song.entry);
    if (!s.entry) words += QLatin1Char(' ') + tr("Missing: %1.").arg(s.missing);
    if (!s.song.notes.isEmpty()) words += QLatin1Char(' ') + s.song.notes;
    announcer_->say(words);
}

void StageWindow::setMidi(const MidiChoice& choice) {
    midi_ = choice;
    if (choice.isOff()) {
        midiInput_->close();
        showMidi();
        return;
    }
    showMidi(midiInput_->open(choice.source) ? QString() : midiInput_->error());
}

void StageWindow::showMidi(const QString& trouble) {
    QString text;
    if (!trouble.isEmpty())
        text = tr("MIDI: %1").arg(trouble);
    else if (!midiInput_->isOpen())
        text = tr("MIDI: off (M to choose an input)");
    else if (midi_.map.channel == 0)
        text = tr("MIDI: %1, all channels, program %2 is song 1")
                   .arg(midiInput_->sourceName())
                   .arg(midi_.map.firstProgram);
    else
        text = tr("MIDI: %1, channel %2, program %3 is song 1")
                   .arg(midiInput_->sourceName())
                   .arg(midi_.map.channel)
                   .arg(midi_.map.firstProgram);
    midiLabel_->setText(text);
    midiLabel_->setAccessibleDescription(text);
}

void StageWindow::programChange(int channel, int program) {
    const int index = midi_.map.songFor(channel, program, stage_->count());
    if (index < 0) return; // another channel's, or beyond the set list: not for us
    typed_.clear();
    showTyped();
    stage_->go(index);
}

void StageWindow::build() {
    const auto label = [this](const char* name, const QString& accessible) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
        l->setAccessibleName(accessible);
        l->setFocusPolicy(Qt::NoFocus);
        return l;
    };
    title_ = label("lblStageTitle", tr("Set list"));
    link_ = label("lblStageLink", tr("Connection"));
    link_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    battery_ = new BatteryGauge(tr("Battery"), this);
    battery_->setObjectName(QStringLiteral("gaugeStageBattery"));
    battery_->setAccessibleName(tr("Battery"));
    battery_->setFocusPolicy(Qt::NoFocus);
    batteryLow_ = label("lblStageBatteryLow", tr("Battery warning"));
    batteryLow_->setAlignment(Qt::AlignCenter);
    batteryLow_->setAutoFillBackground(true);
    batteryLow_->hide();
    away_ = label("lblStageAway", tr("Preamp disconnected"));
    away_->setTextFormat(Qt::RichText);
    away_->setAlignment(Qt::AlignCenter);
    away_->setAutoFillBackground(true);
    away_->hide();
    song_ = new FittingLabel(200, this);
    song_->setObjectName(QStringLiteral("lblStageSong"));
    song_->setFocusPolicy(Qt::NoFocus);
    state_ = label("lblStageState", tr("Switch"));
    state_->setAlignment(Qt::AlignCenter);
    notes_ = label("lblStageNotes", tr("Notes"));
    notes_->setAlignment(Qt::AlignCenter);
    previous_ = label("lblStagePrevious", tr("Previous song"));
    previous_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    next_ = label("lblStageNext", tr("Next song"));
    next_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    typedLabel_ = label("lblStageTyped", tr("Song number typed"));
    typedLabel_->setAlignment(Qt::AlignCenter);
    typedLabel_->hide();
    keys_ = label("lblStageKeys", tr("Keys"));
    keys_->setAlignment(Qt::AlignCenter);
    showKeys();
    midiLabel_ = label("lblStageMidi", tr("MIDI input"));
    midiLabel_->setAlignment(Qt::AlignCenter);
    // The announcer stands in a holder of its own, outside the window's layout: it is shown
    // for every song it tells, and a shown child lays out every layout above it at once,
    // measuring the song's huge letters while the preamp's first reply waits.
    auto* sayings = new QWidget(this);
    sayings->setObjectName(QStringLiteral("stageSayings"));
    sayings->setFocusPolicy(Qt::NoFocus);
    sayings->setAttribute(Qt::WA_TransparentForMouseEvents);
    sayings->setGeometry(0, 0, 0, 0);
    announcer_ = new Announcer(sayings);
    announcer_->setObjectName(QStringLiteral("lblStage_said"));
    layOut();
}

// From the top: the set list, the connection and the battery; the banners; the song in
// the middle, its state and notes; the songs either side; the keys and the MIDI input.
void StageWindow::layOut() {
    auto* top = new QHBoxLayout;
    top->addWidget(title_, 5);
    top->addWidget(link_, 3);
    top->addWidget(battery_, 3);

    auto* ends = new QHBoxLayout;
    ends->addWidget(previous_, 1);
    ends->addWidget(next_, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 12);
    layout->addLayout(top);
    layout->addWidget(batteryLow_);
    layout->addWidget(away_);
    layout->addWidget(song_, 5);
    layout->addWidget(state_);
    layout->addWidget(notes_, 1);
    layout->addWidget(typedLabel_);
    layout->addLayout(ends);
    layout->addWidget(keys_);
    layout->addWidget(midiLabel_);
    resize(1024, 640);
}

// Black on white or white on black, whichever the desktop's palette is nearer to: the
// view is read from afar, in a dark room or in daylight.
void StageWindow::applyLook() {
    const bool dark = IsDark(QWidget::palette().resolve(QPalette()));
    const QColor ground = dark ? Qt::black : Qt::white;
    const QColor ink = dark ? Qt::white : Qt::black;
    QPalette look = palette();
    look.setColor(QPalette::Window, ground);
    look.setColor(QPalette::WindowText, ink);
    setPalette(look);
    setAutoFillBackground(true);
    QPalette alarm = look;
    alarm.setColor(QPalette::Window, QColor(176, 0, 0));
    alarm.setColor(QPalette::WindowText, Qt::white);
    away_->setPalette(alarm);
    batteryLow_->setPalette(alarm);
    QPalette soft = look;
    soft.setColor(QPalette::WindowText, dark ? QColor(200, 200, 200) : QColor(60, 60, 60));
    keys_->setPalette(soft);
    midiLabel_->setPalette(soft);
    showState();
}

void StageWindow::resizeEvent(QResizeEvent* event) {
    // Letters in proportion to the screen: the song's name up to a fifth of its height.
    const int h = std::max(300, height());
    const QFont base = font();
    title_->setFont(PixelFont(base, h / 26, true));
    link_->setFont(PixelFont(base, h / 30, true));
    battery_->setFont(PixelFont(base, h / 26, true));
    battery_->setCaptionWidth(
        QFontMetrics(battery_->font()).horizontalAdvance(battery_->caption()) + 16);
    battery_->setMinimumHeight(h / 14);
    batteryLow_->setFont(PixelFont(base, h / 12, true));
    away_->setFont(PixelFont(base, h / 9, true));
    showState(); // the banner's lines take their sizes from its font
    song_->setFont(PixelFont(base, h / 5, true));
    state_->setFont(PixelFont(base, h / 22, true));
    notes_->setFont(PixelFont(base, h / 20));
    previous_->setFont(PixelFont(base, h / 22));
    next_->setFont(PixelFont(base, h / 22));
    typedLabel_->setFont(PixelFont(base, h / 14, true));
    keys_->setFont(PixelFont(base, std::max(12, h / 48)));
    midiLabel_->setFont(keys_->font());
    QWidget::resizeEvent(event);
}

void StageWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    setFocus(Qt::ActiveWindowFocusReason);
}

void StageWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange && !applyingLook_) {
        applyingLook_ = true;
        applyLook();
        applyingLook_ = false;
    }
    if (event->type() == QEvent::LayoutDirectionChange && keys_) {
        showKeys();
        showSong();
    }
    QWidget::changeEvent(event);
}

bool StageWindow::nextIsLeft() const {
    return layoutDirection() == Qt::RightToLeft;
}

void StageWindow::showKeys() {
    // Right to left the next song stands on the left, and the arrow key toward it goes there.
    keys_->setText(nextIsLeft()
                       ? tr("Next: Page Down, Left, Space, Enter · Previous: Page Up, Right · "
                            "First: Home · A song: its number, then Enter · MIDI: M · Leave: Esc")
                       : tr("Next: Page Down, Right, Space, Enter · Previous: Page Up, Left · "
                            "First: Home · A song: its number, then Enter · MIDI: M · Leave: Esc"));
}

QString StageWindow::songName(int index) const {
    return stage_->song(index).song.entry;
}

void StageWindow::showSong() {
    const int at = stage_->current();
    const int count = stage_->count();
    if (at < 0) {
        title_->setText(tr("%1 — no songs").arg(stage_->list().name));
        song_->setText(tr("This set list has no songs."));
        song_->setAccessibleName(song_->text());
        notes_->clear();
        previous_->clear();
        next_->clear();
        return;
    }
    title_->setText(tr("%1 — song %2 of %3").arg(stage_->list().name).arg(at + 1).arg(count));
    title_->setAccessibleName(title_->text());
    const ResolvedSong& s = stage_->song(at);
    song_->setText(s.song.entry);
    song_->setAccessibleName(tr("Song %1: %2").arg(at + 1).arg(s.song.entry));
    notes_->setText(s.song.notes);
    notes_->setAccessibleName(s.song.notes.isEmpty() ? tr("No notes")
                                                     : tr("Notes: %1").arg(s.song.notes));
    // Right to left the previous song stands on the right and the next on the left: each
    // arrow points to its own side.
    const auto outward = [this](QString text) {
        if (nextIsLeft())
            for (QChar& c : text)
                c = c == QChar(u'◀') ? QChar(u'▶') : c == QChar(u'▶') ? QChar(u'◀') : c;
        return text;
    };
    previous_->setText(at > 0 ? outward(tr("◀ %1").arg(songName(at - 1))) : tr("First song"));
    previous_->setAccessibleName(at > 0 ? tr("Previous song: %1").arg(songName(at - 1))
                                        : tr("First song"));
    next_->setText(at + 1 < count ? outward(tr("%1 ▶").arg(songName(at + 1))) : tr("Last song"));
    next_->setAccessibleName(at + 1 < count ? tr("Next song: %1").arg(songName(at + 1))
                                            : tr("Last song"));
    showState();
}

void StageWindow::showState() {
    if (!state_) return;
    const bool dark = IsDark(palette());
    const SetListStage::State now = stage_->state();
    const PreampSession& session = connection_.session();
    QString text;
    QColor colour = palette().color(QPalette::WindowText);
    switch (now) {
    case SetListStage::State::Away:
        text = tr("Not sent: no preamp");
        link_->setText(tr("No preamp"));
        break;
    case SetListStage::State::Waiting:
        text = tr("The preamp is back: reading it, then the song is sent again");
        link_->setText(tr("Reading the preamp…"));
        colour = dark ? QColor(255, 204, 51) : QColor(138, 90, 0);
        break;
    case SetListStage::State::Sending:
        text = tr("Sending to the preamp…");
        colour = dark ? QColor(255, 204, 51) : QColor(138, 90, 0);
        break;
    case SetListStage::State::Taken:
        text = tr("✔ Playing: the preamp has taken it");
        colour = dark ? QColor(120, 255, 120) : QColor(0, 100, 0);
        break;
    case SetListStage::State::Missing: {
        const int at = stage_->current();
        text = at < 0 ? QString()
                      : tr("Missing (%1): the preamp goes on with what it played")
                            .arg(stage_->song(at).missing);
        colour = dark ? QColor(255, 120, 120) : QColor(176, 0, 0);
        break;
    }
    }
    if (now != SetListStage::State::Away && now != SetListStage::State::Waiting)
        link_->setText(
            tr("Connected: %1").arg(QString::fromStdString(session.preampIdText).trimmed()));
    link_->setAccessibleName(tr("Connection: %1").arg(link_->text()));
    QPalette p = state_->palette();
    p.setColor(QPalette::WindowText, colour);
    state_->setPalette(p);
    state_->setText(text);
    state_->setAccessibleName(text);
    showAwayNotice(now == SetListStage::State::Away);
}

// The notice over the song while no preamp is there.
void StageWindow::showAwayNotice(bool away) {
    // The first line in the largest letters, the advice under it smaller.
    const QString head = tr("Preamp disconnected");
    const QString advice = tr("Plug it in again: the song is sent again by itself.");
    // (Before the first resize the font is still the desktop's, sized in points.)
    const int pixels = std::max(24, away_->font().pixelSize());
    away_->setText(QStringLiteral("<div style=\"font-size:%1px\">%2</div>"
                                  "<div style=\"font-size:%3px\">%4</div>")
                       .arg(pixels)
                       .arg(head.toHtmlEscaped())
                       .arg(std::max(12, pixels / 2))
                       .arg(advice.toHtmlEscaped()));
    away_->setAccessibleName(head + QStringLiteral(". ") + advice);
    away_->setVisible(away);
    // The last voltage heard is no reading of a preamp that is not there.
    battery_->setVisible(!away);
    if (away) batteryLow_->hide();
}

void StageWindow::setBattery(double volts) {
    // The profile holds two sets of battery marks; the highest voltage of the connection
    // chooses between them, as on the main window's gauge.
    batteryHigh_ = std::max(batteryHigh_, volts);
    double lowMark = 0;
    const std::shared_ptr<ProfileSettings> user = connection_.session().profiles[1];
    if (user) {
        const PreampSettings& rec = user->settings();
        const size_t set = rec.battSplit > 0 && batteryHigh_ < rec.battSplit ? 1 : 0;
        battery_->setMarks(rec.battDead[set], rec.battLow[set], rec.battMax[set]);
        lowMark = rec.battLow[set];
    }
    battery_->setVoltage(volts);
    battery_->setAccessibleDescription(battery_->valueText());
    // The banner follows the low mark alone: a preamp without the extended group does not
    // tell its dead and full marks, which the gauge's own warning needs, but a low battery
    // on stage must show whatever the preamp tells.
    const bool low = battery_->warning() || (lowMark > 0 && volts < lowMark);
    batteryLow_->setText(tr("Battery low: %1 V — change it").arg(ShownFixed(volts, 1)));
    batteryLow_->setAccessibleName(batteryLow_->text());
    if (low && !batteryLow_->isVisibleTo(this)) announcer_->say(batteryLow_->text());
    batteryLow_->setVisible(low);
}

void StageWindow::showTyped() {
    typedLabel_->setText(tr("Go to song %1 — Enter").arg(typed_));
    typedLabel_->setAccessibleName(typedLabel_->text());
    typedLabel_->setVisible(!typed_.isEmpty());
}

// Enter after a number: that song, or word that there is none.
void StageWindow::goToTyped() {
    const int number = typed_.toInt();
    typed_.clear();
    // The song's first change goes out before the view changes.
    const bool went = stage_->go(number - 1);
    showTyped();
    if (went) return;
    // English has no plural form in the translations: a source text each.
    announcer_->say(
        (stage_->count() == 1
             ? tr("There is no song %1; the set list has %n song.", nullptr, 1)
             : tr("There is no song %1; the set list has %n songs.", nullptr, stage_->count()))
            .arg(number));
}

void StageWindow::chooseMidi() {
    MidiChoice choice = midi_;
    if (!midiAsk_(choice)) return;
    setMidi(choice);
    emit midiChosen(choice);
}

void StageWindow::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool typing = !typed_.isEmpty();
    if (key >= Qt::Key_0 && key <= Qt::Key_9 && typed_.size() < 4) {
        typed_ += QChar(u'0' + (key - Qt::Key_0));
        showTyped();
        return;
    }
    switch (key) {
    case Qt::Key_Backspace:
        typed_.chop(1);
        showTyped();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (typing)
            goToTyped();
        else
            stage_->next();
        return;
    case Qt::Key_PageDown:
    case Qt::Key_Space:
        stage_->next();
        return;
    case Qt::Key_PageUp:
        stage_->previous();
        return;
    case Qt::Key_Right:
    case Qt::Key_Left:
        // Toward the side where the song stands.
        if ((key == Qt::Key_Left) == nextIsLeft())
            stage_->next();
        else
            stage_->previous();
        return;
    case Qt::Key_Home:
        stage_->first();
        return;
    case Qt::Key_M:
        chooseMidi();
        return;
    case Qt::Key_Escape:
        if (typing) {
            typed_.clear();
            showTyped();
            return;
        }
        leave();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

bool StageWindow::leave() {
    if (stage_->switched() && !leaving_) {
        const int at = stage_->current();
        const QString name = at >= 0 ? songName(at) : QString();
        if (!ask_(tr("Leave the Stage View"),
                  tr("Leave the stage view? The preamp goes on playing \"%1\" until it is "
                     "switched off; what it stores is unchanged.")
                      .arg(name)))
            return false;
    }
    leaving_ = true;
    close();
    return true;
}

QString StageWindow::endForEditor() {
    const int at = stage_->current();
    const QString song = at >= 0 && stage_->switched() ? songName(at) : QString();
    const bool sentBack = stage_->playStored();
    leaving_ = true;
    close();
    return sentBack ? song : QString();
}

void StageWindow::closeEvent(QCloseEvent* event) {
    if (!leaving_ && !leave()) {
        event->ignore();
        return;
    }
    event->accept();
}

} // namespace hpm
