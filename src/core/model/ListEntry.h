#pragma once

#include "core/model/FieldTable.h"

#include <QByteArray>
#include <QString>

// One fixed-size entry of a sub-list, kept as its stored image so that padding, unused dates and
// bytes after texts travel unchanged.
class ListEntry {
public:
    explicit ListEntry(const RecordLayout& layout);
    // Takes up to layout.size bytes; a short source is completed with zero bytes.
    ListEntry(const RecordLayout& layout, const char* bytes, qsizetype available);

    const RecordLayout& layout() const { return *layout_; }
    const QByteArray& bytes() const { return bytes_; }

    QString text(std::string_view field) const;
    QByteArray textBytes(std::string_view field) const;
    void setText(std::string_view field, QStringView value);
    qint32 integer(std::string_view field) const;
    void setInteger(std::string_view field, qint32 value);
    double date(std::string_view field) const;
    void setDate(std::string_view field, double value);
    long double money(std::string_view field) const;
    void setMoney(std::string_view field, long double value);

    bool operator==(const ListEntry& other) const { return layout_ == other.layout_ && bytes_ == other.bytes_; }

private:
    const RecordLayout* layout_;
    QByteArray bytes_;
};
