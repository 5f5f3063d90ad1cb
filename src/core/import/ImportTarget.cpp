#include "core/import/ImportTarget.h"

#include "core/model/SpecialDate.h"

#include <QLocale>

#include <array>

namespace ImportTarget {

namespace {

struct TargetInfo {
    const char* caption;
    int maxLength;
    const char* entryLabel = "";
};

constexpr std::array<TargetInfo, kCount> kTargets = {{
    {"Unused", 0},
    {"Full Name", 100},
    {"Nickname", 60},
    {"Short Description", 60},
    {"E-Mail address", 128, "EMail 1"},
    {"Home Page URL", 128, "URL"},
    {"Address - Street 1", 60, "Address"},
    {"Address - Street 2", 60, "Address"},
    {"Address - Street 3", 60, "Address"},
    {"Address - City", 60, "Address"},
    {"Address - State/Province", 60, "Address"},
    {"Address - Zip/Post Code", 60, "Address"},
    {"Address - Country", 60, "Address"},
    {"Telephone Number", 60, "Telephone"},
    {"Fax Number", 60, "Fax"},
    {"Mobile Number", 60, "Mobile"},
    {"Name - First", 100},
    {"Name - Middle", 100},
    {"Name - Last", 100},
    {"Company", 100},
    {"Job Title", 60},
    {"Department", 60},
    {"Notes", 60000},
    {"Birthday", 0},
    {"Anniversary", 0, SpecialDate::kAnniversary},
    {"Birthday - Year", 0},
    {"Birthday - Month", 0},
    {"Birthday - Day", 0},
    {"Work Address - Street 1", 60, "Address"},
    {"Work Address - Street 2", 60, "Address"},
    {"Work Address - Street 3", 60, "Address"},
    {"Work Address - City", 60, "Address"},
    {"Work Address - State/Province", 60, "Address"},
    {"Work Address - Zip/Post Code", 60, "Address"},
    {"Work Address - Country", 60, "Address"},
    {"E-Mail address 2", 128, "EMail 2"},
    {"E-Mail address 3", 128, "EMail 3"},
    {"Telephone Number 2", 60, "Telephone"},
    {"Telephone Number 3", 60, "Telephone"},
    {"Work Telephone", 60, "Work"},
    {"Other Telephone", 60, "Other"},
    {"Pager Number", 60, "Pager"},
    {"Label of the Next Column", 0},
    {"Home Page URL 2", 128, "URL 2"},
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

const char* entryLabel(int tag) {
    return valid(tag) ? kTargets[tag].entryLabel : "";
}

bool separatorAfter(int tag) {
    switch (tag) {
    case Unused:
    case Url:
    case Country:
    case Mobile:
    case LastName:
    case Department:
    case Notes:
    case BirthDay:
    case WorkCountry:
    case Pager:
    case NextLabel:
        return true;
    default:
        return false;
    }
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
