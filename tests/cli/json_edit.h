// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Changes one field of a JSON document by its path ("levels.bridge.low",
// "crossovers[2]", "filters.face[4].typeName"), as a person editing an export would.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace hpm::test {

// edit receives the value at the path (undefined when absent) and returns the new one;
// an undefined result removes the field.
inline QJsonValue EditJson(const QJsonValue& node, QStringList path,
                           const std::function<QJsonValue(const QJsonValue&)>& edit) {
    if (path.isEmpty()) return edit(node);
    const QString step = path.takeFirst();
    static const QRegularExpression indexed(QStringLiteral("^(.*)\\[(\\d+)\\]$"));
    const auto m = indexed.match(step);
    const QString key = m.hasMatch() ? m.captured(1) : step;
    QJsonObject object = node.toObject();
    QJsonValue member = object.value(key);
    if (m.hasMatch()) {
        QJsonArray array = member.toArray();
        const int i = m.captured(2).toInt();
        const QJsonValue changed = EditJson(array.at(i), path, edit);
        if (changed.isUndefined())
            array.removeAt(i);
        else
            array[i] = changed;
        member = array;
    } else {
        member = EditJson(member, path, edit);
    }
    if (member.isUndefined())
        object.remove(key);
    else
        object[key] = member;
    return object;
}

inline QByteArray EditJsonText(const QByteArray& json, const QString& path,
                               const std::function<QJsonValue(const QJsonValue&)>& edit) {
    const QJsonValue root = QJsonDocument::fromJson(json).object();
    return QJsonDocument(EditJson(root, path.split('.'), edit).toObject()).toJson();
}

inline QByteArray SetJson(const QByteArray& json, const QString& path, const QJsonValue& value) {
    return EditJsonText(json, path, [&](const QJsonValue&) { return value; });
}

} // namespace hpm::test
