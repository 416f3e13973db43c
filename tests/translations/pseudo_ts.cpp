// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// pseudo_ts IN.ts OUT.ts: a pseudo-language for the tests only. Every string comes back
// with its letters accented, 40 % longer and in brackets ("[Lóád Pröfílé·····]"), so that a
// window shows at once a text cut off (the closing bracket is missing), one that has no
// room for a longer language, and one that never went through tr() (no brackets at all).
// Placeholders (%1, %n), tags, entities and a shortcut's letter after "&" stay as they are.
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cstdio>

namespace {

QString Pseudo(const QString& text) {
    static const QHash<QChar, QChar> kAccents = {
        {u'a', u'á'}, {u'e', u'é'}, {u'i', u'í'}, {u'o', u'ö'}, {u'u', u'ü'}, {u'c', u'ç'},
        {u'n', u'ñ'}, {u'y', u'ý'}, {u'A', u'Á'}, {u'E', u'É'}, {u'I', u'Í'}, {u'O', u'Ö'},
        {u'U', u'Ü'}, {u'C', u'Ç'}, {u'N', u'Ñ'}, {u'Y', u'Ý'}};
    QString out;
    int letters = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'%' && i + 1 < text.size() &&
            (text[i + 1].isDigit() || text[i + 1] == u'n' || text[i + 1] == u'L')) {
            out += c;
            out += text[++i];
            if (text[i] == u'L' && i + 1 < text.size()) out += text[++i];
            continue;
        }
        if (c == u'<' || (c == u'&' && i + 1 < text.size() && text[i + 1].isLetter() &&
                          text.indexOf(u';', i) > i && text.indexOf(u';', i) < i + 8)) {
            const QChar end = c == u'<' ? u'>' : u';';
            const qsizetype close = text.indexOf(end, i);
            if (close > i) {
                out += text.mid(i, close - i + 1);
                i = close;
                continue;
            }
        }
        if (c == u'&' && i + 1 < text.size()) { // a shortcut: the letter after it stays
            out += c;
            out += text[++i];
            ++letters;
            continue;
        }
        if (c.isLetter()) ++letters;
        out += kAccents.value(c, c);
    }
    // Texts made only of placeholders and signs ("%1, %2") grow and are bracketed too.
    const int more = (letters * 2 + 4) / 5;
    return QStringLiteral("[") + out + QString(more, u'·') + QStringLiteral("]");
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: pseudo_ts IN.ts OUT.ts\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "pseudo_ts: cannot open the files\n");
        return 1;
    }
    QXmlStreamReader r(&in);
    QXmlStreamWriter w(&out);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    w.writeStartElement(QStringLiteral("TS"));
    w.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    w.writeAttribute(QStringLiteral("language"), QStringLiteral("en"));
    int messages = 0;
    QString source;
    bool numerus = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            const auto name = r.name();
            if (name == QLatin1String("context")) {
                w.writeStartElement(QStringLiteral("context"));
            } else if (name == QLatin1String("name")) {
                w.writeTextElement(QStringLiteral("name"), r.readElementText());
            } else if (name == QLatin1String("message")) {
                numerus = r.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
                w.writeStartElement(QStringLiteral("message"));
                if (numerus) w.writeAttribute(QStringLiteral("numerus"), QStringLiteral("yes"));
            } else if (name == QLatin1String("source")) {
                source = r.readElementText();
                w.writeTextElement(QStringLiteral("source"), source);
            } else if (name == QLatin1String("comment")) {
                w.writeTextElement(QStringLiteral("comment"), r.readElementText());
            } else if (name == QLatin1String("translation")) {
                r.skipCurrentElement();
                w.writeStartElement(QStringLiteral("translation"));
                if (numerus) {
                    w.writeTextElement(QStringLiteral("numerusform"), Pseudo(source));
                    w.writeTextElement(QStringLiteral("numerusform"), Pseudo(source));
                } else {
                    w.writeCharacters(Pseudo(source));
                }
                w.writeEndElement();
                ++messages;
            }
        } else if (r.isEndElement()) {
            if (r.name() == QLatin1String("context") || r.name() == QLatin1String("message"))
                w.writeEndElement();
        }
    }
    w.writeEndDocument();
    if (r.hasError() || messages == 0) {
        std::fprintf(stderr, "pseudo_ts: %s\n", qPrintable(r.errorString()));
        return 1;
    }
    return 0;
}
