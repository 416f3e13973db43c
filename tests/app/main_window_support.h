// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A started main window over an in-memory port, and mouse helpers that deliver events to
// the widget under a point, as the window system does.
#include "FakeSerialPort.h"
#include "app/MainWindow.h"
#include "link/SerialLink.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace hpm::test {

class MainWindowFixture : public ::testing::Test {
protected:
    // Starts the window; with factory set, the factory-mode marker exists beforehand.
    void start(bool factory = false) {
        if (factory) touch("wyrm.flg");
        auto p = std::make_unique<FakeSerialPort>();
        port = p.get();
        connection = std::make_unique<PreampConnection>(std::move(p));
        form = std::make_unique<MainWindow>(*connection, config.path());
        form->startUp();
        linkWasEnabled = form->link().enabled();
        // The tests drive the link's events themselves.
        form->link().setEnabled(false);
    }

    void touch(const char* name) {
        QFile f(QDir(config.path()).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }

    template <typename T = QWidget> T* child(const char* name) const {
        T* w = form->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // The widget that the window system would give a mouse event at window point p.
    QWidget* under(QPoint p) const {
        QWidget* w = form->childAt(p);
        return w ? w : form.get();
    }
    void clickAt(QPoint p) {
        QWidget* w = under(p);
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->mapFrom(form.get(), p));
    }
    void moveTo(QPoint p) {
        QWidget* w = under(p);
        const QPointF local = w->mapFrom(form.get(), p);
        QMouseEvent move(QEvent::MouseMove, local, local, form->mapToGlobal(QPointF(p)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }

    // The plate as it is once the settings have been read.
    void plateReady(int model = 2) {
        form->session().modelImage = static_cast<uint8_t>(model);
        form->setPictureVisible(true);
        form->setPictureEnabled(true);
        form->showImage(model);
    }

    // The picture as shown above the level meters (which stand on it), and the same part
    // of the artwork.
    QRect plateArea() const {
        QWidget* strip = form->findChild<QWidget*>(QStringLiteral("LevelStrip"));
        return {0, 0, form->width(), strip->y()};
    }
    QImage plateShown() const {
        return form->findChild<QWidget*>(QStringLiteral("plateView"))
            ->grab(plateArea())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    QImage plateImage(int index) const {
        return form->image(index).copy(plateArea()).toImage().convertToFormat(QImage::Format_RGB32);
    }

    QTemporaryDir config;
    FakeSerialPort* port = nullptr;               // owned by the connection's link
    std::unique_ptr<PreampConnection> connection; // outlives the window
    std::unique_ptr<MainWindow> form;
    bool linkWasEnabled = false;
};

} // namespace hpm::test
