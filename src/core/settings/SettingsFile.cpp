#include "core/settings/SettingsFile.h"

#include "core/log/LogCategories.h"

#include <QStandardPaths>
#include <QVariant>

#include <optional>

namespace {

// INI files give every value back as text; other back ends give numbers.
std::optional<int> toInt(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::Bool:
        return value.toInt();
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        bool ok = false;
        const int number = value.toString().trimmed().toInt(&ok);
        return ok ? std::optional<int>(number) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

// The words people and other programs (Qt among them) write for booleans, besides the numbers.
std::optional<bool> toBool(const QVariant& value) {
    if (const std::optional<int> number = toInt(value))
        return *number != 0;
    if (value.typeId() != QMetaType::QString && value.typeId() != QMetaType::QByteArray)
        return std::nullopt;
    const QString word = value.toString().trimmed().toLower();
    for (const char* yes : {"true", "yes", "on"})
        if (word == QLatin1String(yes))
            return true;
    for (const char* no : {"false", "no", "off"})
        if (word == QLatin1String(no))
            return false;
    return std::nullopt;
}

// A value that is there but cannot be read as its type is a hand-edited or damaged file; the default
// stands in, and the log says which value it replaced.
void warnUnreadable(const QSettings& settings, const QString& name, const char* type) {
    if (!settings.contains(name))
        return;
    const QString group = settings.group();
    qCWarning(lcSettings).noquote() << "settings value" << (group.isEmpty() ? name : group + u'/' + name) << "in"
                                    << settings.fileName() << "is not" << type << "- its default is used";
}

} // namespace

namespace SettingsFile {

QString path() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Quorvin/Quorvin 1.70.ini");
}

std::unique_ptr<QSettings> open() {
    return std::make_unique<QSettings>(path(), QSettings::IniFormat);
}

bool readBool(const QSettings& settings, const QString& name, bool fallback) {
    const std::optional<bool> flag = toBool(settings.value(name));
    if (!flag)
        warnUnreadable(settings, name, "a boolean");
    return flag.value_or(fallback);
}

int readInt(const QSettings& settings, const QString& name, int fallback) {
    const std::optional<int> number = toInt(settings.value(name));
    if (!number)
        warnUnreadable(settings, name, "a number");
    return number.value_or(fallback);
}

QString readString(const QSettings& settings, const QString& name, const QString& fallback) {
    const QVariant value = settings.value(name);
    if (value.typeId() == QMetaType::QString)
        return value.toString();
    warnUnreadable(settings, name, "a text");
    return fallback;
}

void writeBool(QSettings& settings, const QString& name, bool value) {
    settings.setValue(name, value ? 1 : 0);
}

void writeInt(QSettings& settings, const QString& name, int value) {
    settings.setValue(name, value);
}

void writeString(QSettings& settings, const QString& name, const QString& value) {
    settings.setValue(name, value);
}

} // namespace SettingsFile
