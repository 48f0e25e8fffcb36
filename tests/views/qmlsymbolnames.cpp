// SPDX-License-Identifier: MIT
// Copyright (c) 2026 The Tessivar developers
#include "qmlsymbolnames.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

struct Statement
{
    QString text;
    int line;
};

// The statements of a QML text, without comments: cut at line ends, ";" and braces (a "{"
// ends the statement that opens it, a "}" is a statement of its own); strings stay whole.
QList<Statement> statementsOf(QStringView qml)
{
    QList<Statement> out;
    QString current;
    int line = 1;
    int start = 1;
    const auto append = [&](QStringView text) {
        if (current.trimmed().isEmpty())
            start = line;
        current += text;
    };
    const auto flush = [&] {
        if (const QString text = current.trimmed(); !text.isEmpty())
            out.append({text, start});
        current.clear();
    };
    for (qsizetype i = 0; i < qml.size(); ++i) {
        const QChar c = qml.at(i);
        if (c == u'"' || c == u'\'') {
            qsizetype end = i + 1;
            while (end < qml.size() && qml.at(end) != c && qml.at(end) != u'\n')
                end += qml.at(end) == u'\\' ? 2 : 1;
            end = std::min(end + 1, qml.size());
            append(qml.sliced(i, end - i));
            i = end - 1;
        } else if (qml.sliced(i).startsWith(u"//")) {
            const qsizetype end = qml.indexOf(u'\n', i);
            i = (end < 0 ? qml.size() : end) - 1; // the line end is read next
        } else if (qml.sliced(i).startsWith(u"/*")) {
            const qsizetype end = qml.indexOf(u"*/", i + 2);
            const qsizetype stop = end < 0 ? qml.size() : end + 2;
            line += int(qml.sliced(i, stop - i).count(u'\n'));
            i = stop - 1;
        } else if (c == u'\n' || c == u';') {
            flush();
            line += c == u'\n';
        } else if (c == u'{') {
            append(u"{");
            flush();
        } else if (c == u'}') {
            flush();
            append(u"}");
            flush();
        } else {
            append(QStringView(&c, 1));
        }
    }
    flush();
    return out;
}

struct Binding
{
    QString type; // of the object it sits in; empty in a grouped property or a script block
    QString property;
    QString expression;
    QString file; // the component the file defines: its name without ".qml"
    int line;
};

} // namespace

QmlSymbolNames qmlSymbolNames(const QString &folder)
{
    // An object opens as "Type {" (also after "component Name:" or "property:"); any other
    // "{" opens a grouped property or a script block.
    static const QRegularExpression opening(uR"re((?:^|:)\s*([A-Z][\w.]*)\s*\{$)re"_s);
    static const QRegularExpression assignment(
        uR"re(^(?:(?:readonly|required|default)\s+)*(?:property\s+[\w<>.]+\s+)?([a-z]\w*(?:\.\w+)*)\s*:\s*(.+)$)re"_s);
    static const QRegularExpression literal(uR"re("([^"\\]*)"|'([^'\\]*)')re"_s);
    static const QRegularExpression themeSymbol(
        uR"re(Theme\.symbol\(\s*(?:"([^"\\]*)"|'([^'\\]*)')\s*\))re"_s);
    static const QRegularExpression passedOn(uR"re(^(\w+)\.(\w+)$)re"_s);

    QList<Binding> bindings;
    QHash<QString, QString> rootIds; // component -> the id of its root object
    QmlSymbolNames out;
    const QDir dir(folder);
    for (const QString &name : dir.entryList({u"*.qml"_s}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            out.unreadable.append(name + u": cannot be read"_s);
            continue;
        }
        const QString component = name.chopped(4);
        QStringList objects;
        for (const Statement &s : statementsOf(QString::fromUtf8(file.readAll()))) {
            for (auto it = themeSymbol.globalMatch(s.text); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                out.names.append(
                    {m.captured(1) + m.captured(2), u"%1:%2"_s.arg(name).arg(s.line), u"Theme.symbol"_s});
            }
            if (s.text == u"}") {
                if (!objects.isEmpty())
                    objects.removeLast();
            } else if (s.text.endsWith(u'{')) {
                objects.append(opening.match(s.text).captured(1));
            } else if (const QRegularExpressionMatch m = assignment.match(s.text);
                       m.hasMatch() && !objects.isEmpty()) {
                if (objects.size() == 1 && m.captured(1) == u"id")
                    rootIds.insert(component, m.captured(2).trimmed());
                bindings.append(
                    {objects.constLast(), m.captured(1), m.captured(2).trimmed(), component, s.line});
            }
        }
    }

    // The properties the names go through: SymbolIcon's name, and each component's own
    // property that it binds to one of them.
    QSet<QString> properties{u"SymbolIcon.name"_s};
    const auto passesOn = [&](const Binding &b) {
        const QRegularExpressionMatch m = passedOn.match(b.expression);
        return m.hasMatch() && m.captured(1) == rootIds.value(b.file) ? m.captured(2) : QString();
    };
    for (bool grew = true; grew;) {
        grew = false;
        for (const Binding &b : std::as_const(bindings)) {
            const QString own = passesOn(b);
            if (properties.contains(b.type + u'.' + b.property) && !own.isEmpty()) {
                const qsizetype before = properties.size();
                properties.insert(b.file + u'.' + own);
                grew = grew || properties.size() > before;
            }
        }
    }
    for (const Binding &b : std::as_const(bindings)) {
        const QString property = b.type + u'.' + b.property;
        if (!properties.contains(property))
            continue;
        const QString place = u"%1.qml:%2"_s.arg(b.file).arg(b.line);
        const qsizetype before = out.names.size();
        for (auto it = literal.globalMatch(b.expression); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            out.names.append({m.captured(1) + m.captured(2), place, property});
        }
        if (out.names.size() == before && passesOn(b).isEmpty())
            out.unreadable.append(u"%1: %2: %3"_s.arg(place, b.property, b.expression));
    }
    return out;
}
