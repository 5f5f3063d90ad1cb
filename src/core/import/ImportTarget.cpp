#include "core/import/ImportTarget.h"

#include <QLocale>

#include <array>

namespace ImportTarget {

namespace {

struct TargetInfo {
    const char* caption;
    int maxLength;
};

constexpr std::array<TargetInfo, kCount> kTargets = {{
    {"Unused", 0},
    {"Full Name", 100},
    {"Nickname", 60},
    {"Short Description", 60},
    {"E-Mail address", 128},
    {"Home Page URL", 128},
    {"Address - Street 1", 60},
    {"Address - Street 2", 60},
    {"Address - Street 3", 60},
    {"Address - City", 60},
    {"Address - State/Province", 60},
    {"Address - Zip/Post Code", 60},
    {"Address - Country", 60},
    {"Telephone Number", 60},
    {"Fax Number", 60},
    {"Mobile Number", 60},
    {"Name - First", 100},
    {"Name - Middle", 100},
    {"Name - Last", 100},
    {"Company", 100},
    {"Job Title", 60},
    {"Department", 60},
    {"Notes", 60000},
}};

bool valid(int tag) {
    return tag >= 0 && tag < kCount;
}

} // namespace

QString caption(int tag) {
    return valid(tag) ? QLatin1String(kTargets[tag].caption) : QString();
}

int maxLength(int tag) {
    return valid(tag) ? kTargets[tag].maxLength : 0;
}

bool separatorAfter(int tag) {
    return tag == Unused || tag == Url || tag == Country || tag == Mobile || tag == LastName || tag == Department;
}

bool familyNameFirst() {
    switch (QLocale().language()) {
    case QLocale::Hungarian:
    case QLocale::Chinese:
    case QLocale::Japanese:
    case QLocale::Korean:
    case QLocale::Vietnamese:
        return true;
    default:
        return false;
    }
}

std::optional<QList<int>> parseTags(const QString& text) {
    QList<int> tags;
    for (const QString& word : text.split(QLatin1Char(','))) {
        bool ok = false;
        const int tag = word.trimmed().toInt(&ok);
        if (!ok || !valid(tag))
            return std::nullopt;
        tags << tag;
    }
    return tags;
}

} // namespace ImportTarget
