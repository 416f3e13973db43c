// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the main window shows on the wood while no preamp is connected: the link status,
// a note under it, the "Please connect a preamp" notice, the offer to try without a
// preamp and the driver button. Its labels and button are the window's own children
// (a screen reader meets them where it always did), made before the plate, which covers
// them once a preamp answers; the link status stays up to date underneath.
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

class QLabel;
class QPushButton;
class QWidget;

namespace hpm {

class WaitingPanel : public QObject {
    Q_OBJECT
public:
    // host: the window whose children the parts are.
    explicit WaitingPanel(QWidget* host);

    // Places the parts for a plate drawn at `scale` (1 at the picture's own size) over
    // the whole of `area`, the window's client area.
    void place(double scale, const QSize& area);

    // The link status: the newest text always ends up shown, but at most four times a
    // second.
    QString linkStatus() const { return statusText_; }
    void showLinkStatus(const QString& text);
    // A line under the link status that stays while the scan's texts change. Empty hides it.
    void showNote(const QString& note);
    QString note() const;

    // The offer to start a simulated preamp, shown while uncovered once a starter is set;
    // the starter returns false when the simulated preamp did not start.
    void offerDemo(std::function<bool()> start);
    QLabel* demoOffer() const { return demoOfferLabel; }
    void onDriverButton(std::function<void()> install);

    // Covered by the plate, the notice, the offer and the driver button leave the focus
    // chain, so that no key reaches the driver installation while a preamp is there.
    void setCovered(bool covered);
    // The first part a keyboard user meets: the offer when it shows, else the driver button.
    QWidget* firstPart() const;

signals:
    // The parts that show changed: the window finds its focus a place again.
    void partsChanged();

private:
    void buildNotice();
    void buildStatus();
    void buildDemoOffer();
    void buildDriverButton();
    void placeNotice();
    void placeDemoOffer();
    void showLinkStatusNow();

    QWidget* host_;
    double scale_ = 1.0;
    int areaHeight_ = 0;
    bool covered_ = false;
    QLabel* pleaseConnectLabel = nullptr;
    QLabel* statusLabel = nullptr;
    QLabel* statusNoteLabel = nullptr;
    QLabel* demoOfferLabel = nullptr;
    QPushButton* driverButton = nullptr;

    QString statusText_;        // what the link last reported
    QElapsedTimer statusShown_; // when the status label last changed
    QTimer statusTimer_;
    std::function<bool()> demoStarter_;
    std::function<void()> driverInstaller_;
};

} // namespace hpm
