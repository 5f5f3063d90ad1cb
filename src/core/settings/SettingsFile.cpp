#include "core/settings/SettingsFile.h"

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
    const std::optional<int> number = toInt(settings.value(name));
    return number ? *number != 0 : fallback;
}

int readInt(const QSettings& settings, const QString& name, int fallback) {
    return toInt(settings.value(name)).value_or(fallback);
}

QString readString(const QSettings& settings, const QString& name, const QString& fallback) {
    const QVariant value = settings.value(name);
    return value.typeId() == QMetaType::QString ? value.toString() : fallback;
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
