#include "frontend/SettingsProgressStore.h"

#include <QVariant>

namespace amort::frontend {

namespace {
QString Key(std::string_view key) {
    return QStringLiteral("progression/") +
           QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}
}  // namespace

SettingsProgressStore::SettingsProgressStore()
    : settings_(QSettings::IniFormat, QSettings::UserScope, QString::fromLatin1(kOrganization),
                QString::fromLatin1(kApplication)) {}

SettingsProgressStore::SettingsProgressStore(const QString& file)
    : settings_(file, QSettings::IniFormat) {}

std::optional<std::string> SettingsProgressStore::Read(std::string_view key) {
    // Not settings_.status(): a format error stays reported after a write has replaced the bad
    // file. QSettings keeps what it could parse, and the readers check what they get.
    const QVariant value = settings_.value(Key(key));
    if (value.typeId() != QMetaType::QString) return std::nullopt;
    return value.toString().toStdString();
}

void SettingsProgressStore::Write(std::string_view key, std::string_view value) {
    settings_.setValue(Key(key),
                       QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())));
    settings_.sync();
}

void SettingsProgressStore::Clear() {
    settings_.clear();
    settings_.sync();
}

}  // namespace amort::frontend
