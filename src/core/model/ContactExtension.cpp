#include "core/model/ContactExtension.h"

#include <QtEndian>

namespace ContactExtension {

namespace {

void appendValue(QByteArray& area, quint32 tag, const QByteArray& bytes) {
    char head[8];
    qToLittleEndian<quint32>(tag, head);
    qToLittleEndian<quint32>(static_cast<quint32>(bytes.size()), head + 4);
    area.append(head, 8);
    area.append(bytes);
}

} // namespace

std::vector<Value> values(const QByteArray& area) {
    std::vector<Value> out;
    for (qsizetype at = 0; area.size() - at >= 8;) {
        const quint32 tag = qFromLittleEndian<quint32>(area.constData() + at);
        const quint32 length = qFromLittleEndian<quint32>(area.constData() + at + 4);
        at += 8;
        if (length > quint64(area.size() - at))
            break;
        out.push_back({tag, area.mid(at, length)});
        at += length;
    }
    return out;
}

QList<QByteArray> valuesOf(const QByteArray& area, quint32 tag) {
    QList<QByteArray> out;
    for (Value& v : values(area))
        if (v.tag == tag)
            out.append(std::move(v.bytes));
    return out;
}

QByteArray withValues(const QByteArray& area, quint32 tag, const QList<QByteArray>& replacement) {
    QByteArray out;
    for (const Value& v : values(area))
        if (v.tag != tag)
            appendValue(out, v.tag, v.bytes);
    for (const QByteArray& bytes : replacement)
        appendValue(out, tag, bytes);
    return out;
}

} // namespace ContactExtension
